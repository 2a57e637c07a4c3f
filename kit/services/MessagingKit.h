#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "kit/core/BehaviorSubject.h"
#include "kit/core/SingletonComponent.h"
#include "kit/services/MessagingStatus.h"

namespace TremoGameKit::Firebase {

struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedAndDontAskAgain;
};

// The running platform and its permission system; this platform (not Android) by default.
struct MessagingPlatform {
    bool isAndroid = false;
    int sdkInt = 0;
    std::function<bool(const std::string&)> hasUserAuthorizedPermission;
    std::function<void(const std::string&, PermissionCallbacks)> requestPermission;
};

// Push messaging: asks for the notification permission where the platform requires one, then
// listens for the registration token and for messages.
class MessagingKit final : public Core::SingletonComponent<MessagingKit> {
public:
    static constexpr const char* POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

    explicit MessagingKit(bool autoInitialization = true) : MessagingKit(autoInitialization, MessagingPlatform{}) {}
    MessagingKit(bool autoInitialization, MessagingPlatform platform);

    Core::IBehaviorSubject<MessagingStatus>& Status() { return *_messagingStatus; }

    Task<void> Initialize();

    void Start() override;
    void OnDestroy() override;

private:
    void ActivatePush();
    void SetStatus(MessagingStatus status) { _messagingStatus->Submit(status); }

    bool _autoInitialization;
    MessagingPlatform _platform;
    std::shared_ptr<Core::BehaviorSubject<MessagingStatus>> _messagingStatus;
    Event<const std::string&>::Id _tokenListener = 0;
    uint32_t _messageListener = 0;
};

}  // namespace TremoGameKit::Firebase
