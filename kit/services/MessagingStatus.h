/*
 * Names the states of push messaging; zero means denied, not inactive.
 */
#pragma once

#include <cstdint>

namespace TremoGameKit::Firebase {

enum class MessagingStatus : int32_t {
    ANDROID_PERMISSION_DENIED = 0,
    ANDROID_PERMISSION_DENIED_DONT_ASK_AGAIN = 1,
    ACTIVE = 2,
    NOT_ACTIVE = 3,
};

}  // namespace TremoGameKit::Firebase
