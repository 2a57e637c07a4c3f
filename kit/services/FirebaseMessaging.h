#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace TremoGameKit::Firebase {

struct FirebaseMessage {
    std::string From;
    std::map<std::string, std::string> Data;
};

// The push-messaging client. This platform has no push service: the device's registration
// token is our own, made once and kept in the data folder (readable by its owner only), and a
// message arrives only when `Deliver` hands one in (the kit's example scene, tests).
class FirebaseMessaging {
public:
    static inline const char* kTokenFile = "messaging_token";

    static Event<const std::string&>& TokenReceived();
    static Event<const FirebaseMessage&>& MessageReceived();

    // Starts delivery: the token goes to the token listeners now.
    static void Activate();
    static void Deliver(const FirebaseMessage& message);

    // The registration token of this data folder, made on first use.
    static std::string RegistrationToken(const std::filesystem::path& dataFolder);
};

}  // namespace TremoGameKit::Firebase
