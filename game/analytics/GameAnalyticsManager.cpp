/*
 * Start either subscribes InitGameAnalytics to the consent kit's resolved event or, without a kit
 * or its support on this platform, calls it directly. OnDestroy takes the subscription back,
 * because the callback captures `this`.
 */
#include "game/analytics/GameAnalyticsManager.h"

#include "engine/core/Debug.h"
#include "kit/services/AppTrackingTrasparencyKit.h"
#include "kit/services/GameAnalytics.h"

using TremoGameKit::AppTrackingTrasparency::AppTrackingTrasparencyKit;

void GameAnalyticsManager::Start() {
    AppTrackingTrasparencyKit* consent = AppTrackingTrasparencyKit::Instance();
    if (consent && consent->IsAppTrackingTrasparencySupported()) {
        _resolvedListener = consent->OnAppTrackingTrasparencyResolved.Add([this] { InitGameAnalytics(); });
        // Initialization now waits for the event; falling through would start the service before
        // consent is settled.
        return;
    }
    InitGameAnalytics();
}

void GameAnalyticsManager::OnDestroy() {
    if (AppTrackingTrasparencyKit* consent = AppTrackingTrasparencyKit::Instance())
        consent->OnAppTrackingTrasparencyResolved.Remove(_resolvedListener);
}

void GameAnalyticsManager::InitGameAnalytics() {
    Debug::Log("GameAnalyticsManager - GameAnalytics initialized");
    TremoGameKit::Analytics::GameAnalytics::Initialize();
}
