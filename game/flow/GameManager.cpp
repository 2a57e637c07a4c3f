/*
 * Runs a level from its building to the scene reload. Target reports set the goal and move the
 * state to Menu, StartLevel moves it to Game, and each detached pixel raises a count that
 * CheckProgress compares with the goal. Completion, failure, restart and continue go through
 * SetGameState, which tells the subscribers. Shop and skin reports lead to sounds, analytics,
 * stored choices and a new weapon submission. Awake has to come first, as it finds the scene
 * objects and submits the weapon in use.
 */
#include "game/flow/GameManager.h"

#include "bridge/DrawItBridgeCacheManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/device/GameSounds.h"
#include "game/device/HapticManager.h"
#include "game/flow/CacheManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/BombGenerator.h"
#include "game/play/CameraController.h"
#include "game/play/MainTargetGenerator.h"
#include "game/play/Player.h"
#include "game/play/PlayerTarget.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"

using TremoGameKit::Ads::RewardedAdStatus;

namespace {

void PlayDefeatVibration() {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayConstant(0.7f, 0.2f, 1.0f, false);
}

}  // namespace

GameManager::GameManager(std::shared_ptr<const ::GameSettings> gameSettings) : _gameSettings(std::move(gameSettings)) {}

// Settings given at construction win; with a null pointer the lookup through the scene's hub takes
// over, which itself falls back to defaults, so callers get a usable reference either way.
const ::GameSettings& GameManager::Settings() const {
    return _gameSettings ? *_gameSettings : ObjectExtensions::GameSettings(this);
}

void GameManager::Awake() {
    // Found once per scene load. A scene may lack some of these, so _player and _bombGenerator are
    // checked before each use below.
    Scene& scene = *gameObject().scene();
    _player = scene.FindObjectOfType<::Player>();
    _playerTarget = scene.FindObjectOfType<::PlayerTarget>();
    _mainTargetGenerator = scene.FindObjectOfType<::MainTargetGenerator>();
    _bombGenerator = scene.FindObjectOfType<::BombGenerator>();
    SetupWeaponsAndSkins();
}

void GameManager::Start() {
    if (Application::isDevelopmentBuild() && ObjectExtensions::DebugSettings(this).HideCursor)
        Window::SetCursorVisible(false);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void GameManager::OnDestroy() {
    // The progress callback holds a plain pointer to this object, so it must be cut off before the
    // object goes away.
    if (_progressObserver) _progressObserver->Dispose();
    if (_adsObserver) _adsObserver->Dispose();
}

// Makes sure a new player has something to play with, and leaves existing choices alone. With an
// empty store and three weapons, the first weapon and its first skin are unlocked, the first
// weapon is selected, and each weapon that has skins gets its own first skin as its choice. It
// runs at each Awake, so weapons added later to the settings get their default skin too.
void GameManager::SetupWeaponsAndSkins() {
    const ::GameSettings& settings = Settings();
    if (Application::isDevelopmentBuild()) settings.ValidateWeaponDatas();
    if (!settings.WeaponDatas.empty()) {
        const ::WeaponData& first = *settings.WeaponDatas.front();
        CacheManager::UnlockWeapon(first);
        if (!first.SkinDatas.empty()) CacheManager::UnlockSkin(*first.SkinDatas.front());
        if (CacheManager::GetSelectedWeaponId().empty()) CacheManager::SelectWeapon(first);
        for (const auto& weapon : settings.WeaponDatas)
            if (CacheManager::GetSelectedSkinIdForWeaponData(*weapon).empty() && !weapon->SkinDatas.empty())
                CacheManager::SelectSkinForWeaponData(*weapon->SkinDatas.front(), *weapon);
    }
    // If no selected weapon is found the subject keeps its null, so readers of WeaponData must
    // allow for that.
    if (auto selected = settings.GetSelectedWeaponData()) _weaponDataSubject.Submit(selected);
}

void GameManager::SetGameState(::GameState state) {
    // A repeated state is dropped, so subscribers hear of real changes only.
    if (state == GameState()) return;
    Debug::Log(std::string("GameManager - New Game State: ") + GameStateName(state));
    Report::Write("state", {{"value", GameStateName(state)}});
    _gameStateSubject.Submit(state);
}

void GameManager::StartLevel() {
    SetGameState(::GameState::Game);
    AnalyticsEvent::LevelStarted::Build(CacheManager::GetLevel()).Log();
}

void GameManager::LevelCompleted() {
    // The level number moves on only in NextLevel: closing the game here replays this level.
    AnalyticsEvent::LevelCompleted::Build(CacheManager::GetLevel()).Log();
    // The camera may be absent, and the level still completes without the effect.
    if (::CameraController* camera = ObjectExtensions::CameraController(this)) camera->ShowVictoryEffect();
    // Leaving Game also stops CheckProgress from completing the level again when more pixels come
    // off afterwards.
    SetGameState(::GameState::LevelCompleted);
    GameSounds::Play(GameSounds::LevelWon);
}

void GameManager::LevelFailed() {
    AnalyticsEvent::LevelFailed::Build(CacheManager::GetLevel()).Log();
    CacheManager::IncrementNumberOfRestarts();
    PlayDefeatVibration();
    SetGameState(::GameState::LevelFailed);
    GameSounds::Play(GameSounds::LevelFailed);
    // Nothing waits for this advertisement: the state has already changed, and the scene is not
    // reloaded from here.
    if (Settings().ShouldShowInterstitial())
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial("level_failed");
}

void GameManager::RestartLevel() {
    AnalyticsEvent::LevelRestarted::Build(CacheManager::GetLevel()).Log();
    CacheManager::IncrementNumberOfRestarts();
    SetGameState(::GameState::LevelRestarted);
    const float delay = Settings().RestartDelay;
    AdsManager* ads = AdsManager::Instance();
    if (ads && Settings().ShouldShowInterstitial()) {
        // The callback may run after this object has gone, so it holds a Ref and checks it. Only
        // one of the two branches starts the reload, which keeps the scene from being loaded
        // twice.
        Ref<GameManager> self(this);
        ads->ShowInterstitial("level_restarted", [self, delay] {
            if (self) self->ReloadSceneWithDelay(delay);
        });
    } else {
        ReloadSceneWithDelay(delay);
    }
}

void GameManager::ContinueLevel() {
    AdsManager* ads = AdsManager::Instance();
    auto stream = ads ? ads->ShowRewardedVideo(RewardedAdUnitId::CONTINUE, "continue") : nullptr;
    // Without an ads manager or a stream the request is dropped and the state stays as it was.
    if (!stream) return;
    Ref<GameManager> self(this);
    // Kept in a member so that OnDestroy can end the subscription.
    _adsObserver = stream->Subscribe([self](const RewardedAdStatus& status) {
        if (self) self->OnContinueAdStatus(status);
    });
}

void GameManager::OnContinueAdStatus(const RewardedAdStatus& status) {
    const auto* closed = status.As<RewardedAdStatus::AdClosed>();
    // Other statuses, and a video closed without its reward, change nothing; the player can still
    // retry.
    if (!closed || !closed->Status.IsClosedWithReward()) return;
    AnalyticsEvent::RewardReceived::Build("continue").Log();
    // The fuel is restored before the state returns to Game, so subscribers to the state find it
    // already refilled. Pixels detached so far still count.
    if (_player) _player->SetCurrentFuel(_player->Fuel());
    SetGameState(::GameState::Game);
}

// Unlike RestartLevel, this neither counts a restart nor shows an advertisement, and it does not
// wait.
void GameManager::RetryLevel() { ReloadSceneNow(); }

// The reload builds a new manager, so the pixel count, the goal and the coins gained in the level
// start again from 0.
void GameManager::ReloadSceneNow() { SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex()); }

void GameManager::ReloadSceneWithDelay(float delaySeconds) { StartCoroutine(ReloadAfter(delaySeconds)); }

// The delay is taken by value because a coroutine copies its parameters into its own frame; a
// reference could dangle once the caller returns.
Task<void> GameManager::ReloadAfter(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    ReloadSceneNow();
}

void GameManager::NextLevel() {
    // Stored before the reload, since the new scene knows only what the store holds: after level 4
    // it reads 5.
    CacheManager::SaveLevel(CacheManager::GetLevel() + 1);
    if (Settings().LogicResetPerksOnNextLevel)
        for (PerkType type : kAllPerkTypes) CacheManager::ResetPerkLevel(type);
    ReloadSceneNow();
}

void GameManager::DrawIt() { OpenDrawIt(); }

void GameManager::OpenDrawIt() {
    DrawItBridgeCacheManager::TurnOnDrawSceneAlreadySeen();
    SceneManager::LoadScene("DrawItScene");
}

void GameManager::AddCoins(int coins, bool countAmongGainedCoins) {
    // A zero amount leaves the store untouched and makes no sound.
    if (coins == 0) return;
    CacheManager::AddCoins(coins);
    if (coins > 0) GameSounds::Play(GameSounds::Coin);
    // The balance changes either way; the flag decides only whether the amount also shows up in
    // LevelGainedCoins.
    if (countAmongGainedCoins) _levelGainedCoins += coins;
}

void GameManager::OnMainTargetGenerated(int numberOfTargets) {
    // Main and hard targets add to one goal: 300 main and 50 hard pixels make 350.
    _totalResources += numberOfTargets;
    Debug::Log("OnMainTargetGenerated. Number of main targets: " + std::to_string(numberOfTargets));
    SetGameState(::GameState::Menu);
    if (_progressObserver) return;  // a second report must not check progress twice
    _progressObserver = _detachedResourcesSubject.Subscribe([this](int progress) { CheckProgress(progress); });
}

// Raises the goal only. The state and the progress subscription are left to the main target's
// report.
void GameManager::OnHardTargetGenerated(int numberOfTargets) {
    _totalResources += numberOfTargets;
    Debug::Log("OnHardTargetGenerated. Number of hard targets: " + std::to_string(numberOfTargets));
}

void GameManager::OnMainResourceDetached() { OnResourceDetached(); }

void GameManager::OnHardResourceDetached() { OnResourceDetached(); }

void GameManager::OnResourceDetached() {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayPreset(HapticPresetType::LightImpact, false);
    GameSounds::Play(GameSounds::Melt, 0.55f);
    // Submitting the new count is what drives both CheckProgress and any progress bar; main and
    // hard pixels weigh the same.
    _detachedResourcesSubject.Submit(DetachedResources() + 1);
}

void GameManager::CheckProgress(int progress) {
    Report::Write("progress", {{"detached", progress}, {"total", _totalResources}});
    // Cast to float first, because integer division would give 0 until the last pixel. With a goal
    // of 200 and a VictoryPercentage of 0.75, the 150th pixel completes the level.
    const float share = static_cast<float>(progress) / static_cast<float>(_totalResources);
    // Outside Game the count still grows but cannot complete the level. After a continue, the next
    // detached pixel is checked against the full count.
    if (Settings().VictoryPercentage <= share && GameState() == ::GameState::Game) LevelCompleted();
}

void GameManager::OnBombExploded() {
    PlayDefeatVibration();
    GameSounds::Play(GameSounds::Bomb);
}

// Reacts to a purchase and does not make one: neither the coins nor the perk level change here.
// Only perks whose effect has to be pushed into the running scene need a step of their own.
void GameManager::OnPerkPurchased(const PerkData& perkData) {
    AnalyticsEvent::PerkPurchased::Build(perkData.PerkType).Log();
    GameSounds::Play(GameSounds::Buy);
    switch (perkData.PerkType) {
        case PerkType::Length:
            // The chain's length is fixed when it is built.
            if (_player) _player->Recreate();
            break;
        case PerkType::Bomb:
            if (_bombGenerator) _bombGenerator->UpdateBombsAvailability();
            break;
        // Listed so that the default branch reports only types this switch does not know.
        case PerkType::Damage:
        case PerkType::Fuel:
        case PerkType::Size:
            break;
        default:
            Debug::LogError("Unexpected PerkType!");
    }
}

void GameManager::OnUpgradePurchased(const UpgradeData& upgradeData) {
    AnalyticsEvent::UpgradePurchased::Build(upgradeData.UpgradeType).Log();
    GameSounds::Play(GameSounds::Buy);
    switch (upgradeData.UpgradeType) {
        case UpgradeType::MaxFuel:
        case UpgradeType::CoinMultiplier:
        case UpgradeType::Attractor:
            break;
        default:
            Debug::LogError("Unexpected UpgradeType!");
    }
}

// Logs and reports only; the unlocking itself is not stored here.
void GameManager::OnSkinUnlocked(const SkinData& skinData) {
    Debug::Log("Skin '" + skinData.ID + "' unlocked!");
    Report::Write("skin", {{"event", "unlocked"}, {"id", skinData.ID}});
    AnalyticsEvent::SkinUnlocked::Build(skinData).Log();
}

void GameManager::OnWeaponUnlocked(const ::WeaponData& weaponData) {
    Debug::Log("Weapon '" + weaponData.ID + "' unlocked!");
    AnalyticsEvent::WeaponUnlocked::Build(weaponData).Log();
}

// Choosing a skin also chooses the weapon it belongs to, so picking a skin of another weapon
// switches weapons.
void GameManager::OnSkinSelected(const SkinData& skinData) {
    Debug::Log("Skin '" + skinData.ID + "' selected!");
    Report::Write("skin", {{"event", "selected"}, {"id", skinData.ID}});
    auto weapon = Settings().GetWeaponDataWithSkin(skinData);
    if (!weapon) return;  // already logged by the lookup
    // Both choices are stored before the weapon is submitted, so a subscriber that reads the store
    // finds the new skin.
    CacheManager::SelectWeapon(*weapon);
    CacheManager::SelectSkinForWeaponData(skinData, *weapon);
    AnalyticsEvent::SkinSelected::Build(skinData).Log();
    _weaponDataSubject.Submit(weapon);  // also when unchanged: the player rebuilds with the skin
}

void GameManager::OnSkinsPanelOpened() { AnalyticsEvent::SkinsPanelOpened::Build().Log(); }

void GameManager::OnUpgradesPanelOpened() { AnalyticsEvent::UpgradesPanelOpened::Build().Log(); }
