/*
 * Runs the DrawIt scene as a state machine that observers follow through State(). Start picks a
 * picture and passes it with the saved board to the level manager, which calls back StartLevel
 * when the board stands, or LevelFailed when it cannot be built. The overview then leads into
 * Game, and the level manager's CheckFinish ends it with LevelCompleted or LevelFailed. Beside
 * this flow, Update counts down to the periodic interstitial, and a rewarded video can refill the
 * colour stock.
 */
#include "drawit/DrawItGameManager.h"

#include <algorithm>
#include <string>

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/Floor.h"
#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/DrawItAnalyticsEvent.h"
#include "game/device/GameSounds.h"
#include "game/flow/GameManager.h"

using TremoGameKit::Ads::RewardedAdStatus;
using TremoGameKit::Core::BehaviorSubject;

DrawItGameManager::DrawItGameManager() : DrawItGameManager(nullptr) {}

// The subject exists from construction on, so State() and IsInGame() can be used before Start.
// Null settings are accepted; Start then takes the interval from default settings.
DrawItGameManager::DrawItGameManager(std::shared_ptr<const DrawItBridgeSettings> settings)
    : _gameState(std::make_shared<BehaviorSubject<DrawItGameState>>(DrawItGameState::Loading)),
      _settings(std::move(settings)) {}

void DrawItGameManager::Start() {
    _timeRemainingToInterstitial = _settings ? _settings->InterstitialInterval() : DrawItBridgeSettings().InterstitialInterval();
    _currentLevel = ChooseLevel();
    DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    if (!_currentLevel || !levelManager) {
        // Without a picture the failure screen is the way out: its back button leaves DrawIt.
        LevelFailed();
        return;
    }
    const DrawItDataPersistenceManager* persistence = DrawItDependencies::DataPersistenceManager();
    // With no persistence manager the board is empty, so every tile starts unfilled.
    const auto board = persistence ? persistence->LoadDrawItLevelData(_currentLevel->Id) : DrawItDataPersistenceManager::Board{};
    levelManager->GenerateLevel(*_currentLevel, board);
}

// A stored index outside the list would leave the scene loading for ever with no way back, so
// it opens the first picture instead.
std::shared_ptr<const DrawItLevelData> DrawItGameManager::ChooseLevel() const {
    const auto& levels = DrawItDependencies::GameSettings().Levels;
    if (levels.empty()) {
        Debug::LogError("DrawItGameSettings lists no pictures; DrawIt has nothing to open");
        return nullptr;
    }
    const int index = PlayerPrefs::GetInt(LevelIndexKey, 0);
    // With 15 pictures 14 is the last index accepted; 15 and -1 both open picture 0. The stored
    // value is left as it is.
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        Debug::LogError(std::string("stored ") + LevelIndexKey + " " + std::to_string(index) + " is outside the " +
                        std::to_string(levels.size()) + " DrawIt pictures; opening picture 0");
        return levels.front();
    }
    return levels[static_cast<size_t>(index)];
}

// The state changes inside the sequence, whose callbacks run later and therefore test self first.
// With the default duration, Game follows LevelStarted after 3 seconds.
void DrawItGameManager::StartLevel() {
    DrawItAnalyticsEvent::LevelStarted::Build(0).Log();
    Ref<DrawItGameManager> self(this);
    Sequence::Create()
        .AppendCallback([self] {
            if (self) self->SetState(DrawItGameState::LevelStarted);
        })
        .AppendInterval(DrawItDependencies::GameSettings().CameraLevelStartedDuration)
        .AppendCallback([self] {
            if (self) self->Game();
        })
        .SetLink(this);
}

void DrawItGameManager::Game() {
    SetState(DrawItGameState::Game);
    // A restored board may already be full, or may have no units left to fill it; this check
    // settles it without waiting for a move. The level manager is looked up when the delay ends,
    // not captured now.
    Tweens::DelayedCall(
        FirstFinishCheckDelay,
        [] {
            if (DrawItLevelManager* levelManager = DrawItDependencies::LevelManager()) levelManager->CheckFinish();
        },
        true)
        .SetLink(this);
}

void DrawItGameManager::LevelCompleted() {
    DrawItAnalyticsEvent::LevelCompleted::Build(0).Log();
    GameSounds::Play(GameSounds::PictureDone);
    SetState(DrawItGameState::LevelCompleted);
}

void DrawItGameManager::LevelFailed() { SetState(DrawItGameState::LevelFailed); }

void DrawItGameManager::SetState(DrawItGameState state) {
    // Reported before Submit, so the line precedes whatever observers do with the new state.
    Report::Write("drawit_state", {{"value", DrawItGameStateName(state)}});
    _gameState->Submit(state);
}

// The frame that takes the timer to zero or below still returns, and the next one asks for the ad:
// 0.01 s left minus a 0.016 s frame gives -0.006, then the request. The countdown runs in every
// state and restarts even when there is no AdsManager.
void DrawItGameManager::Update() {
    if (_timeRemainingToInterstitial > 0.0f) {
        _timeRemainingToInterstitial -= Time::deltaTime();
        return;
    }
    Debug::Log("DrawItGameManager - interstitial asked: drawit_temp_interstitial");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial("drawit_temp_interstitial");
    _timeRemainingToInterstitial = DrawItBridgeSettings().InterstitialInterval();
}

// Leaves DrawIt for GameScene. With an AdsManager the scene change is handed to the ad call as its
// callback; without one it happens at once.
void DrawItGameManager::FlameCrusher() {
    auto backToMelting = [] { SceneManager::LoadScene("GameScene"); };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial("drawit_level_failed", backToMelting);
    else
        backToMelting();
}

void DrawItGameManager::ShowVideoAds() {
    AdsManager* ads = AdsManager::Instance();
    auto stream = ads ? ads->ShowRewardedVideo(RewardedAdUnitId::ADDCOLOURS, "addcolours") : nullptr;
    if (!stream) return;
    Ref<DrawItGameManager> self(this);
    _adsObserver = stream->Subscribe([self](const RewardedAdStatus& status) {
        if (self) self->OnAddColoursAdStatus(status);
    });
}

void DrawItGameManager::OnAddColoursAdStatus(const RewardedAdStatus& status) {
    const auto* closed = status.As<RewardedAdStatus::AdClosed>();
    // Other statuses, and a close without reward, grant nothing.
    if (!closed || !closed->Status.IsClosedWithReward()) return;
    AnalyticsEvent::RewardReceived::Build("addcolours").Log();
    AddColours();
}

void DrawItGameManager::AddColours() {
    const DrawItBridgeSettings& bridge = DrawItDependencies::DrawItBridgeSettings();
    if (const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager()) {
        for (const auto& [color, count] : levelManager->Colors()) {
            const NormalizedColorType type = color->GetNormalizedColorType();
            const int quantity = DrawItBridgeCacheManager::GetColorQuantity(type);
            const int capacity = bridge.MaxColorStorage();
            // Tops up without passing the capacity: with 80 stored, room for 100 and a step of 30,
            // min(30, 20) adds 20. A colour at or above capacity is left alone.
            if (quantity < capacity)
                DrawItBridgeCacheManager::IncreaseColorQuantity(type, std::min(bridge.ColourIncreaseAmount(), capacity - quantity));
        }
    }
    // Comes last, because the cargo areas read the stored quantities only while a board is being
    // built.
    GameManager::OpenDrawIt();
}

// Highlights the tiles whose colour is in the list and clears the rest, so an empty list clears
// the whole board.
void DrawItGameManager::RefreshDraw(const std::vector<NormalizedColorType>& colorsIds) {
    const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    if (!levelManager) return;
    for (Floor* floor : levelManager->Floors()) {
        if (!floor) continue;
        const bool carried = std::find(colorsIds.begin(), colorsIds.end(), floor->GetNormalizedColorData()->GetNormalizedColorType()) !=
                             colorsIds.end();
        if (carried)
            floor->Highlight();
        else
            floor->RemoveHighlight();
    }
}

void DrawItGameManager::OnDestroy() {
    if (_adsObserver) _adsObserver->Dispose();
    _adsObserver.reset();
}
