/*
 * Passes retry clicks and a per-frame ads check on to OfflineKit, looked up anew each time and
 * skipped when null; the kit decides and does the closing.
 */
#include "kit/services/OfflinePopUp.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "kit/services/OfflineKit.h"

namespace TremoGameKit::Offline {

void OfflinePopUp::Start() {
    if (!_retry) {
        Debug::LogError("OfflinePopUp - Missing retry button!");
        return;
    }
    _retry->onClick().Add([] {
        if (OfflineKit* kit = OfflineKit::Instance()) kit->ClosePopUp();
    });
}

void OfflinePopUp::Update() {
    OfflineKit* kit = OfflineKit::Instance();
    if (kit && kit->AdsSuppressed()) kit->CloseForSuppressedAds();
}

}  // namespace TremoGameKit::Offline
