#pragma once

#include <cstdint>
#include <string>

namespace TremoGameKit::Firebase {

// The Android version fields of the device. On any other platform there is no Android class
// to read: the texts are empty and the numbers 0.
class AndroidVersion {
public:
    static std::string BASE_OS();
    static std::string CODENAME();
    static std::string INCREMENTAL();
    static std::string RELEASE();
    static std::string SDK();
    static std::string SECURITY_PATCH();
    static int32_t PREVIEW_SDK_INT();
    static int32_t SDK_INT();
    // Every field as "NAME: value" lines, in a fixed order, without a final line feed.
    static std::string ALL_VERSION();
};

}  // namespace TremoGameKit::Firebase
