/*
 * Turns achievement progress into unlocked skins. Game state and perk changes arrive through two
 * subscriptions and start coroutines that walk the skins for one achievement kind at a time. A
 * skin that is still locked and whose achievement is met gets unlocked, is announced to the game
 * manager and may then open a panel. Passes can overlap, so the panels share one ticket queue that
 * lets a single pass through at a time. Completing a level only updates the day streak; the skins
 * it may win are checked on the next change to the menu.
 */
#include "game/ui/AchievementManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SkinData.h"
#include "game/ui/CoinsGainedAchievement.h"
#include "game/ui/ConsecutiveDaysWithLevelCompletedAchievement.h"
#include "game/ui/LevelCompletedAchievement.h"
#include "game/ui/PerkLengthAchievement.h"
#include "game/ui/SkinUnlockedPanelUI.h"

namespace {

// The cast leaves out every achievement that does not count levels, so a skin won by coins or days
// never qualifies, however close it is. Skins that hide their unlock progress are ruled out first.
bool IsOneLevelAway(const SkinData& skin) {
    if (CacheManager::GetHasUnlockedSkin(skin) || !skin.ShowUnlockProgressUI) return false;
    auto achievement = GameAchievement::Find(skin.GameAchievement);
    if (!achievement || achievement->IsAchievementUnlocked()) return false;
    const auto* levels = dynamic_cast<const LevelCompletedAchievement*>(achievement.get());
    return levels && levels->RemainingLevelsToUnlock() == 1;
}

}  // namespace

void AchievementManager::Start() {
    // The callbacks hold a Ref rather than a bare pointer and test it, so a notification that
    // comes after this component is gone does nothing.
    Ref<AchievementManager> self(this);
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([self](const GameState& state) {
            if (self) self->BindGameState(state);
        });
    _perkLevelChangedSubject = CacheManager::PerkLevelChangedSubject().Subscribe([self](const PerkType& perkType) {
        if (self) self->ResolvePerkTotalLevelChanged(perkType);
    });
}

// Either observer can be null here, for example when Start found no game manager.
void AchievementManager::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
    if (_perkLevelChangedSubject) _perkLevelChangedSubject->Dispose();
}

void AchievementManager::BindGameState(GameState state) {
    switch (state) {
        case GameState::Menu:
            StartCoroutine(ResolveStartLevelAchievements());
            break;
        case GameState::LevelCompleted:
            ProcessConsecutiveDaysWithLevelCompleted();
            break;
        case GameState::Loading:
        case GameState::Game:
        case GameState::LevelFailed:
        case GameState::LevelRestarted:
            break;
        default:
            Debug::LogError("Unexpected GameState!");
    }
}

// Length is the one perk with an achievement kind of its own. The other known perks are listed so
// that only a value outside the enum logs an error.
void AchievementManager::ResolvePerkTotalLevelChanged(PerkType perkType) {
    switch (perkType) {
        case PerkType::Length:
            StartCoroutine(ResolveAchievementCategory<PerkLengthAchievement>());
            break;
        case PerkType::Damage:
        case PerkType::Fuel:
        case PerkType::Size:
        case PerkType::Bomb:
            break;
        default:
            Debug::LogError("Unexpected PerkType!");
    }
}

// Every awaited task and wait is a named local: this compiler may destroy a temporary in a
// co_await expression twice.
Task<void> AchievementManager::ResolveStartLevelAchievements() {
    // The categories run strictly in turn: a panel opened for a day streak must close before the
    // level skins are even looked at, and coins come last.
    Task<void> days = ResolveAchievementCategory<ConsecutiveDaysWithLevelCompletedAchievement>();
    co_await days;
    Task<void> levels = ResolveAchievementCategory<LevelCompletedAchievement>();
    co_await levels;
    Task<void> coins = ResolveAchievementCategory<CoinsGainedAchievement>();
    co_await coins;
}

template <class T>
bool AchievementManager::Wins(const SkinData& skin) const {
    if (CacheManager::GetHasUnlockedSkin(skin)) return false;
    auto achievement = GameAchievement::Find(skin.GameAchievement);
    // A null achievement makes the cast yield null, so the right-hand side is not reached and
    // nothing is dereferenced.
    return dynamic_cast<const T*>(achievement.get()) && achievement->IsAchievementUnlocked();
}

template <class T>
Task<void> AchievementManager::ResolveAchievementCategory() {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const auto skins = settings.GetAllSkinDatas();
    for (const auto& skin : skins) {
        // Read again for every skin: a panel shown for the one before may have taken frames.
        if (!skin || !Wins<T>(*skin)) continue;
        const std::string name = GameAchievement::Find(skin->GameAchievement)->GetName();
        Debug::Log("AchievementManager - Achievement with name '" + name + "' achieved!");
        Report::Write("achievement", {{"name", name}});
        // The unlock and both notifications come before the panel, so the player keeps the skin
        // however the panel ends. When the unlock returns a weapon, it is announced ahead of the
        // skin.
        auto weapon = settings.UnlockSkin(*skin);
        // Fetched anew for each skin, since the wait at the end of the previous turn may have
        // spanned many frames.
        GameManager* game = ObjectExtensions::GameManager(this);
        if (weapon && game) game->OnWeaponUnlocked(*weapon);
        if (game) game->OnSkinUnlocked(*skin);
        if (!skin->ShowUnlockUI) continue;
        Task<void> panel = ShowUnlockUI(skin);
        co_await panel;
    }
}

// The template's body is in this source file, so code elsewhere can link only against the kinds
// instantiated here. A new achievement kind needs its own line.
template Task<void> AchievementManager::ResolveAchievementCategory<LevelCompletedAchievement>();
template Task<void> AchievementManager::ResolveAchievementCategory<CoinsGainedAchievement>();
template Task<void> AchievementManager::ResolveAchievementCategory<ConsecutiveDaysWithLevelCompletedAchievement>();
template Task<void> AchievementManager::ResolveAchievementCategory<PerkLengthAchievement>();

Task<void> AchievementManager::ShowUnlockUI(std::shared_ptr<const SkinData> skinData) {
    // With an empty queue, the first call takes ticket 1, finds it in front and goes straight on.
    // A second call takes ticket 2 and waits until the first pops ticket 1.
    const int ticket = ++_lastTicket;
    _panelQueue.push_back(ticket);
    if (_panelQueue.front() != ticket) {
        WaitUntil turn([this, ticket] { return _panelQueue.front() == ticket; });
        co_await turn;
    }
    // Set before the panel exists, so that a close raised at any moment after the handler is added
    // can clear it and end the wait.
    _isUnlockedUiShowing = true;
    _openPanel = Instantiate(_skinUnlockPanelUiTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (_openPanel) {
        _openPanel->Setup(std::move(skinData));
        Ref<AchievementManager> self(this);
        _openPanel->OnPanelClosed().Add([self] {
            if (self) self->_isUnlockedUiShowing = false;
        });
        // A panel removed without closing (its scene object destroyed) ends the wait too.
        WaitUntil closed([this] { return !_isUnlockedUiShowing || !_openPanel; });
        co_await closed;
    }
    _openPanel = nullptr;
    _isUnlockedUiShowing = false;
    // Reached also when no panel could be created. Without this pop, every later ticket would wait
    // forever.
    _panelQueue.pop_front();
}

void AchievementManager::ProcessConsecutiveDaysWithLevelCompleted() {
    CacheManager::UpdateConsecutiveDaysWithLevelCompleted(DateTime::Today());
}

// The order of the settings' skin list decides which skin is named when several are one level
// away.
std::shared_ptr<const SkinData> AchievementManager::GetNextSkinToBeUnlocked() const {
    for (const auto& skin : ObjectExtensions::GameSettings(this).GetAllSkinDatas())
        if (skin && IsOneLevelAway(*skin)) return skin;
    return nullptr;
}
