/*
 * Joins the parts of a level through three subjects, each holding a current value that others can
 * read or follow: the game state, the weapon in use and the number of detached pixels. Play code
 * and shops call the report methods, which update those subjects, and screens follow them. A
 * progress bar and the pause screen see the manager only through its two small interfaces. The
 * scene object getters give null until Awake has run.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/flow/IPlayStatus.h"
#include "game/flow/IProgressUIProvider.h"
#include "kit/ads/RewardedAdStatus.h"
#include "kit/core/BehaviorSubject.h"
#include "kit/core/Observer.h"

class BombGenerator;
class GameSettings;
class PerkData;
class Player;
class PlayerTarget;
class SkinData;
class TargetGenerator;
class UpgradeData;
class WeaponData;

// One attempt at one level of the melting game: its state, the weapon in use and the count of
// detached pixels. Play components, screens and shops report to it; the scene reloads for the
// next level, a retry or a restart, so everything lasting lives in the progress store.
class GameManager : public Component, public IProgressUIProvider, public IPlayStatus {
public:
    template <class T>
    using Stream = TremoGameKit::Core::IBehaviorSubject<T>;
    using WeaponPtr = std::shared_ptr<const ::WeaponData>;

    explicit GameManager(std::shared_ptr<const ::GameSettings> gameSettings);

    // Holds the latest state as well as passing on changes, so GameState needs no separate field.
    Stream<::GameState>& GameStateSubject() { return _gameStateSubject; }
    ::GameState GameState() const { return _gameStateSubject.Value(); }
    Stream<WeaponPtr>& WeaponDataSubject() { return _weaponDataSubject; }
    WeaponPtr WeaponData() const { return _weaponDataSubject.Value(); }
    // Read from the subject, so the count and what a progress bar shows cannot drift apart.
    int DetachedResources() const { return _detachedResourcesSubject.Value(); }
    ::Player* Player() const { return _player.get(); }
    ::PlayerTarget* PlayerTarget() const { return _playerTarget.get(); }
    TargetGenerator* MainTargetGenerator() const { return _mainTargetGenerator.get(); }
    ::BombGenerator* BombGenerator() const { return _bombGenerator.get(); }
    // Counts only the coins passed to AddCoins with the flag set, since this scene was loaded.
    int LevelGainedCoins() const { return _levelGainedCoins; }
    bool IsInPlay() const override { return GameState() == ::GameState::Game; }
    // Wider than IsInPlay: in Menu or LevelFailed the level is shown although play is not under
    // way.
    bool IsLevelShown() const override { return GameState() != ::GameState::Loading && GameState() != ::GameState::Empty; }

    void StartLevel();
    void LevelCompleted();
    void LevelFailed();
    void RestartLevel();
    void ContinueLevel();
    void RetryLevel();
    void ReloadSceneNow();
    void ReloadSceneWithDelay(float delaySeconds);
    void NextLevel();
    void DrawIt();
    // What DrawIt() does, for callers outside the melting scene (the DrawIt scene's reward).
    static void OpenDrawIt();
    void AddCoins(int coins, bool countAmongGainedCoins);
    void OnMainTargetGenerated(int numberOfTargets);
    void OnHardTargetGenerated(int numberOfTargets);
    void OnMainResourceDetached();
    void OnHardResourceDetached();
    void OnBombExploded();
    void OnPerkPurchased(const PerkData& perkData);
    void OnUpgradePurchased(const UpgradeData& upgradeData);
    void OnSkinUnlocked(const SkinData& skinData);
    void OnWeaponUnlocked(const ::WeaponData& weaponData);
    void OnSkinSelected(const SkinData& skinData);
    void OnSkinsPanelOpened();
    void OnUpgradesPanelOpened();

    TremoGameKit::Core::IBehaviorSubject<int>& GetProgressSubject() override { return _detachedResourcesSubject; }
    // Grows with each target report, so a bar should read it again and not keep an early value.
    int GetMaxProgress() override { return _totalResources; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Use this and not _gameSettings, which may be null.
    const ::GameSettings& Settings() const;
    // State changes go through here so that each is logged and repeats are dropped.
    void SetGameState(::GameState state);
    void SetupWeaponsAndSkins();
    void OnResourceDetached();
    void CheckProgress(int progress);
    void OnContinueAdStatus(const TremoGameKit::Ads::RewardedAdStatus& status);
    Task<void> ReloadAfter(float delaySeconds);

    std::shared_ptr<const ::GameSettings> _gameSettings;
    TremoGameKit::Core::BehaviorSubject<::GameState> _gameStateSubject{::GameState::Loading};
    // Null until setup finds the selected weapon. The same pointer is submitted again when only
    // the skin changes, so subscribers must not skip equal values.
    TremoGameKit::Core::BehaviorSubject<WeaponPtr> _weaponDataSubject{nullptr};
    TremoGameKit::Core::BehaviorSubject<int> _detachedResourcesSubject{0};
    Ref<::Player> _player;
    Ref<::PlayerTarget> _playerTarget;
    // Kept as the base type; only the search in Awake names the concrete one.
    Ref<TargetGenerator> _mainTargetGenerator;
    Ref<::BombGenerator> _bombGenerator;
    int _levelGainedCoins = 0;
    // The goal for CheckProgress, summed over main and hard targets.
    int _totalResources = 0;
    // Being set also marks that progress is already watched, which keeps a second main target
    // report from subscribing again.
    std::shared_ptr<TremoGameKit::Core::Observer<int>> _progressObserver;
    // Set by ContinueLevel and disposed with the manager.
    std::shared_ptr<TremoGameKit::Core::Observer<TremoGameKit::Ads::RewardedAdStatus>> _adsObserver;
};
