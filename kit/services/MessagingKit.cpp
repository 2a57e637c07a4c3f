/*
 * Waits for the back end, settles the notification permission and then switches push messaging on,
 * publishing the outcome through the status subject. The paths with permission end in
 * ActivatePush, which adds the log listeners and starts delivery; a refusal submits a denied
 * status instead. If the back end fails to start, the status stays at NOT_ACTIVE, since the wait
 * never ends.
 */
#include "kit/services/MessagingKit.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "kit/services/FirebaseKit.h"
#include "kit/services/FirebaseMessaging.h"

namespace TremoGameKit::Firebase {

MessagingKit::MessagingKit(bool autoInitialization, MessagingPlatform platform)
    : _autoInitialization(autoInitialization),
      _platform(std::move(platform)),
      _messagingStatus(std::make_shared<Core::BehaviorSubject<MessagingStatus>>(MessagingStatus::NOT_ACTIVE)) {}

void MessagingKit::Start() {
    if (_autoInitialization) StartCoroutine(Initialize());
}

void MessagingKit::OnDestroy() {
    FirebaseMessaging::TokenReceived().Remove(_tokenListener);
    FirebaseMessaging::MessageReceived().Remove(_messageListener);
}

Task<void> MessagingKit::Initialize() {
    co_await FirebaseKit::WaitInitialization();
    // Off Android the version counts as 0, which passes the test below without asking for a
    // permission.
    const int version = _platform.isAndroid ? _platform.sdkInt : 0;
    Debug::Log(fmt::format("PERMISSION: Version {}", version));
    // Before Android 13 notifications need no runtime permission.
    if (version <= 32) co_return ActivatePush();
    // Without a query function the permission counts as not granted; if there is no request
    // function either, the status becomes denied.
    if (_platform.hasUserAuthorizedPermission && _platform.hasUserAuthorizedPermission(POST_NOTIFICATIONS)) {
        Debug::Log("PERMISSION: permission has been granted.");
        co_return ActivatePush();
    }
    Debug::Log("PERMISSION: Request start");
    if (!_platform.requestPermission) co_return SetStatus(MessagingStatus::ANDROID_PERMISSION_DENIED);
    // The answer may come after this component is destroyed, so the callbacks hold a Ref and test
    // it before use.
    Ref<MessagingKit> self = this;
    _platform.requestPermission(
        POST_NOTIFICATIONS,
        {.granted = [self](const std::string&) { if (self) self->ActivatePush(); },
         .denied = [self](const std::string&) { if (self) self->SetStatus(MessagingStatus::ANDROID_PERMISSION_DENIED); },
         .deniedAndDontAskAgain = [self](const std::string&) {
             if (self) self->SetStatus(MessagingStatus::ANDROID_PERMISSION_DENIED_DONT_ASK_AGAIN);
         }});
}

void MessagingKit::ActivatePush() {
    // A non-zero id means already listening, so a repeated activation adds no second listener.
    if (!_tokenListener)
        _tokenListener = FirebaseMessaging::TokenReceived().Add(
            [](const std::string&) { Debug::Log("MessagingKit - Received Registration Token"); });  // never the token
    if (!_messageListener)
        _messageListener = FirebaseMessaging::MessageReceived().Add(
            [](const FirebaseMessage& message) { Debug::Log("Received a new message from: " + message.From); });
    SetStatus(MessagingStatus::ACTIVE);
    // Comes last because it raises the token event at once: the token listener must be in place by
    // then.
    FirebaseMessaging::Activate();
}

}  // namespace TremoGameKit::Firebase
