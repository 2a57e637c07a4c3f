#pragma once

#include <cstdint>
#include <string>

#include "kit/ads/sdk/AdTypes.h"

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

    // A load error carries the response it came from; a show error does not.
    static AdError FromLoadError(const AdNetworkSdk::AdError& error) {
        return AdError(error.code, error.domain, error.message, error.mediationAdapterClassName, error.responseId);
    }
    static AdError FromShowError(const AdNetworkSdk::AdError& error) {
        return AdError(error.code, error.domain, error.message);
    }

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

// The SDK reports 1, 2 or 3 for the members of those values; anything else is unknown.
constexpr PrecisionType PrecisionTypeFrom(int32_t sdkPrecision) {
    return sdkPrecision >= 1 && sdkPrecision <= 3 ? static_cast<PrecisionType>(sdkPrecision) : PrecisionType::Unknown;
}

}  // namespace TremoGameKit::Ads
