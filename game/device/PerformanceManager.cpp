#include "game/device/PerformanceManager.h"

#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"

PerformanceManager::PerformanceManager(std::shared_ptr<const PerformanceSettings> settings)
    : _performanceSettings(settings ? std::move(settings) : std::make_shared<const PerformanceSettings>()) {}

void PerformanceManager::Start() { _fpsCounter.Setup(); }

void PerformanceManager::Update() {
    const float frameTime = Time::unscaledDeltaTime();
    _fpsCounter.Step(frameTime);
    // A paused game (an ad, the pause screen) is not a slow one, and before the first
    // measurement the counter reads 0 without having seen a frame.
    if (Time::timeScale() == 0.0f || !_fpsCounter.HasMeasured()) return;
    CheckPerformance(frameTime);
}

void PerformanceManager::CheckPerformance(float frameTime) {
    if (_qualityTier != QualityTier::Medium || FPS() >= _performanceSettings->LowPerformanceFPSThreshold) {
        _lowPerformanceTimer = 0.0f;
        return;
    }
    _lowPerformanceTimer += frameTime;
    if (_lowPerformanceTimer <= _performanceSettings->LowPerformanceTimeThreshold) return;
    _qualityTier = QualityTier::Low;
    Report::Write("quality", {{"tier", QualityTierName(_qualityTier)}});
    EngageLowQualityMode();
}

void PerformanceManager::EngageLowQualityMode() {
    Debug::Log("PerformanceManager - Poor performance detected. Switching to low quality tier");
    const int level = QualitySettings::GetQualityLevel();
    if (level - 1 < 0) {
        Debug::LogWarning(
            "PerformanceManager - Unable to decrease quality. The game is still using the lowest available quality level");
        return;
    }
    // The quality level itself stays: only what drawing may cost changes.
    QualitySettings::SetRenderPipeline(QualitySettings::GetRenderPipelineAssetAt(level - 1));
    _onQualityTierChanged.Invoke();
}
