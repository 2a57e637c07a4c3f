/*
 * Starts the SDK on awake and reports the activation once it is up, and turns the SDK's hide
 * callback into stopping and resuming game time.
 */
#include "kit/services/FacebookKit.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "kit/services/FacebookSdk.h"

namespace TremoGameKit::Facebook {

void FacebookKit::SingletonComponentAwake() {
    // An SDK that is already up gets no second Init; otherwise OnInitComplete reports the
    // activation.
    if (FacebookSdk::IsInitialized()) return FacebookSdk::ActivateApp();
    FacebookSdk::Init(&FacebookKit::OnInitComplete, &FacebookKit::OnHideUnity);
}

void FacebookKit::OnInitComplete() {
    if (FacebookSdk::IsInitialized()) FacebookSdk::ActivateApp();
    else Debug::Log("Failed to Initialize the Facebook SDK");
}

void FacebookKit::OnHideUnity(bool isGameShown) {
    if (isGameShown) Time::Resume(TimeStopReason::SocialSdk);
    else Time::Stop(TimeStopReason::SocialSdk);
}

}  // namespace TremoGameKit::Facebook
