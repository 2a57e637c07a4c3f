#include "kit/services/AppTrackingTrasparencyKit.h"

namespace TremoGameKit::AppTrackingTrasparency {

void AppTrackingTrasparencyKit::Start() {
    if (AskPermissionOnLaunch) StartCoroutine(AskOnLaunch());
}

// A platform with a prompt asks here, a frame after launch; this one has nothing to ask.
Task<void> AppTrackingTrasparencyKit::AskOnLaunch() { co_await NextFrame{}; }

}  // namespace TremoGameKit::AppTrackingTrasparency
