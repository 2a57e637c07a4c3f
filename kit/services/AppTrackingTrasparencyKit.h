#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "kit/core/SingletonComponent.h"

namespace TremoGameKit::AppTrackingTrasparency {

// The tracking-consent prompt's facade. This platform has no such prompt: support, consent and
// "already asked" are all false and the resolved event is never raised, so listeners test
// `IsAppTrackingTrasparencySupported` first.
class AppTrackingTrasparencyKit final : public Core::SingletonComponent<AppTrackingTrasparencyKit> {
public:
    using AppTrackingTrasparencyResolved = Event<>;

    AppTrackingTrasparencyResolved OnAppTrackingTrasparencyResolved;
    bool AskPermissionOnLaunch = true;

    bool IsAppTrackingTrasparencySupported() const { return false; }
    bool IsAppTrackingTrasparencyPermissionGranted() const { return false; }
    bool IsAppTrackingTrasparencyPermissionAlreadyAsked() const { return false; }
    void AskPermission() {}

    void Start() override;

private:
    Task<void> AskOnLaunch();
};

}  // namespace TremoGameKit::AppTrackingTrasparency
