#pragma once

#include <cstdint>
#include <string>

namespace TremoGameKit::Ads {

// Why an ad failed to load or show, as the ads SDK reports it.
class AdError {
public:
    AdError(int32_t code, std::string domain, std::string message, std::string mediationAdapterClassName = {},
            std::string responseId = {})
        : _code(code),
          _domain(std::move(domain)),
          _message(std::move(message)),
          _mediationAdapterClassName(std::move(mediationAdapterClassName)),
          _responseId(std::move(responseId)) {}

    int32_t Code() const { return _code; }
    const std::string& Domain() const { return _domain; }
    const std::string& Message() const { return _message; }
    const std::string& MediationAdapterClassName() const { return _mediationAdapterClassName; }
    const std::string& ResponseId() const { return _responseId; }

private:
    int32_t _code;
    std::string _domain;
    std::string _message;
    std::string _mediationAdapterClassName;
    std::string _responseId;
};

// How exact a reported ad revenue is.
enum class PrecisionType : int32_t { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

}  // namespace TremoGameKit::Ads
