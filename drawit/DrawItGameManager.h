/*
 * Declares the state machine of the DrawIt scene. Start and the level manager move it along:
 * Loading until the board is built, LevelStarted for the overview, Game for play, then
 * LevelCompleted or LevelFailed. Others observe State() or ask the IPlayStatus questions, which
 * are answered from the same subject's value.
 */
#pragma once

#include <memory>
#include <vector>

#include "bridge/NormalizedColorType.h"
#include "drawit/DrawItGameState.h"
#include "engine/core/Component.h"
#include "game/flow/IPlayStatus.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/BehaviorSubject.h"
#include "kit/core/Observer.h"

class DrawItBridgeSettings;
class DrawItLevelData;

// The DrawIt scene's flow: picks the picture, has the board built, runs the overview into play,
// settles completion and failure, shows the periodic interstitial and grants more colour.
class DrawItGameManager : public Component, public IPlayStatus {
public:
    // Seconds into play before the first finish check.
    static constexpr float FirstFinishCheckDelay = 1.5f;
    // PlayerPrefs key of the position in DrawItGameSettings::Levels; under another text the stored
    // choice would not be found and picture 0 would open.
    static constexpr const char* LevelIndexKey = "drawIt_level_Idx";

    DrawItGameManager();
    explicit DrawItGameManager(std::shared_ptr<const DrawItBridgeSettings> settings);

    TremoGameKit::Core::IBehaviorSubject<DrawItGameState>& State() { return *_gameState; }
    bool IsInGame() const { return _gameState->Value() == DrawItGameState::Game; }
    const std::shared_ptr<const DrawItLevelData>& CurrentLevel() const { return _currentLevel; }
    bool IsInPlay() const override { return IsInGame(); }
    // True for LevelFailed as well, even when no board could be built.
    bool IsLevelShown() const override { return _gameState->Value() != DrawItGameState::Loading; }

    void StartLevel();
    void Game();
    void LevelCompleted();
    void LevelFailed();
    void FlameCrusher();
    void ShowVideoAds();
    void AddColours();
    void RefreshDraw(const std::vector<NormalizedColorType>& colorsIds);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetState(DrawItGameState state);
    std::shared_ptr<const DrawItLevelData> ChooseLevel() const;
    void OnAddColoursAdStatus(const TremoGameKit::Ads::RewardedAdStatus& status);

    // Null until Start has chosen, and still null afterwards when the settings list no pictures.
    std::shared_ptr<const DrawItLevelData> _currentLevel;
    std::shared_ptr<TremoGameKit::Core::BehaviorSubject<DrawItGameState>> _gameState;
    std::shared_ptr<const DrawItBridgeSettings> _settings;
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
    float _timeRemainingToInterstitial = 0.0f;
};
