/*
 * Answers every version query with an empty string or zero, and joins the eight answers into one
 * text.
 */
#include "kit/services/AndroidVersion.h"

namespace TremoGameKit::Firebase {

std::string AndroidVersion::BASE_OS() { return {}; }
std::string AndroidVersion::CODENAME() { return {}; }
std::string AndroidVersion::INCREMENTAL() { return {}; }
std::string AndroidVersion::RELEASE() { return {}; }
std::string AndroidVersion::SDK() { return {}; }
std::string AndroidVersion::SECURITY_PATCH() { return {}; }
int32_t AndroidVersion::PREVIEW_SDK_INT() { return 0; }
int32_t AndroidVersion::SDK_INT() { return 0; }

// Goes through the getters instead of repeating their values, so a changed getter shows up here
// too. As they stand, the SDK_INT line reads "SDK_INT: 0".
std::string AndroidVersion::ALL_VERSION() {
    return "BASE_OS: " + BASE_OS() + "\nCODENAME: " + CODENAME() + "\nINCREMENTAL: " + INCREMENTAL() +
           "\nPREVIEW_SDK_INT: " + std::to_string(PREVIEW_SDK_INT()) + "\nRELEASE: " + RELEASE() + "\nSDK: " + SDK() +
           "\nSDK_INT: " + std::to_string(SDK_INT()) + "\nSECURITY_PATCH: " + SECURITY_PATCH();
}

}  // namespace TremoGameKit::Firebase
