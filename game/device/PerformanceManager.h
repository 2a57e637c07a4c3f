#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/device/FPSCounter.h"
#include "game/device/PerformanceSettings.h"
#include "game/device/QualityTier.h"
#include "kit/core/SingletonComponent.h"

// Watches the frame rate for the whole run and, when the game stays too slow for too long,
// steps the drawing quality down once; `OnQualityTierChanged` then tells the game.
class PerformanceManager : public TremoGameKit::Core::SingletonComponent<PerformanceManager> {
public:
    explicit PerformanceManager(std::shared_ptr<const PerformanceSettings> settings = nullptr);

    Event<>& OnQualityTierChanged() { return _onQualityTierChanged; }
    QualityTier GetQualityTier() const { return _qualityTier; }
    float FPS() const { return _fpsCounter.FPS(); }
    bool ShowFPS() const { return _performanceSettings->ShowFPS; }
    const FPSCounter& fpsCounter() const { return _fpsCounter; }

    void Start() override;
    void Update() override;

private:
    void CheckPerformance(float frameTime);
    void EngageLowQualityMode();

    std::shared_ptr<const PerformanceSettings> _performanceSettings;
    FPSCounter _fpsCounter;
    QualityTier _qualityTier = QualityTier::Medium;
    float _lowPerformanceTimer = 0.0f;
    Event<> _onQualityTierChanged;
};
