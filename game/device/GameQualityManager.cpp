/*
 * Picks the profile that belongs to PerformanceManager's current tier and hands its time-step
 * limit to the engine's clock. The tier event carries no value, so RefreshQuality asks for the
 * tier again on each call.
 */
#include "game/device/GameQualityManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/device/PerformanceManager.h"

void GameQualityManager::Start() {
    if (PerformanceManager* performance = PerformanceManager::Instance())
        _tierListener = performance->OnQualityTierChanged().Add([this] { RefreshQuality(); });
    // Applies the starting tier, for which no change event has to arrive.
    RefreshQuality();
}

void GameQualityManager::OnDestroy() {
    if (PerformanceManager* performance = PerformanceManager::Instance())
        performance->OnQualityTierChanged().Remove(_tierListener);
}

void GameQualityManager::RefreshQuality() {
    const PerformanceManager* performance = PerformanceManager::Instance();
    // Without a PerformanceManager the game runs on the medium profile.
    const QualityTier tier = performance ? performance->GetQualityTier() : QualityTier::Medium;
    const GameQualityProfile* profile = nullptr;
    switch (tier) {
        case QualityTier::Medium: profile = _mediumQualityProfile.get(); break;
        case QualityTier::Low: profile = _lowQualityProfile.get(); break;
        default:
            Debug::LogError("Unexpected QualityTier!");
            profile = _mediumQualityProfile.get();
    }
    if (!profile) {
        Debug::LogError("Trying to set a quality tier without a corresponding quality profile");
        // The limit already in force stays when the tier has no profile.
        return;
    }
    Time::SetMaximumDeltaTime(profile->MaximumAllowedTimestep);
}
