#include "app/autoplay/AutoplayBot.h"

#include <limits>

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/DrawItAutoplayPilot.h"
#include "app/autoplay/NewcomerPilot.h"
#include "bridge/DrawItBridgeLevelCell.h"
#include "bridge/DrawItBridgeLevelFailedUI.h"
#include "bridge/DrawItBridgeLevelSelectorUI.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/core/Report.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/settings/SettingsAssets.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/ui/LevelCompleted.h"
#include "game/settings/SkinData.h"
#include "game/ui/PerkUpgradeUI.h"
#include "kit/ads/sdk/AdOverlay.h"
#include "game/ui/SkinUI.h"
#include "game/ui/SkinUnlockedPanelUI.h"
#include "game/ui/UI.h"

namespace {

constexpr int kMostPerksPerMenu = 12;
// Every third level started is given up a few seconds in; every third victory goes for the
// roulette's larger reward.
constexpr int kGiveUpEvery = 3;
constexpr float kGiveUpAfterSeconds = 6.0f;
constexpr int kMoreCoinsEvery = 3;
// A skin is looked for on every third menu, so most coins still go to perks.
constexpr int kMenusBetweenSkinPurchases = 3;
constexpr int kMenusBetweenDrawItVisits = 4;

// What a tap on the cheapest buy button in reach does; false when none is in reach.
bool BuyCheapestAffordablePerk(const Scene& scene) {
    PerkUpgradeUI* cheapest = nullptr;
    int lowest = std::numeric_limits<int>::max();
    for (PerkUpgradeUI* row : scene.FindObjectsOfType<PerkUpgradeUI>()) {
        const auto& perk = row->upgradableItemData();
        if (!perk || perk->HasReachedMaxLevel() || perk->GetCurrentCost() > CacheManager::Coins()) continue;
        if (perk->GetCurrentCost() < lowest) {
            lowest = perk->GetCurrentCost();
            cheapest = row;
        }
    }
    if (!cheapest) return false;
    cheapest->LevelPurchased();
    return true;
}

// The cheapest locked coin skin within the balance, as the shop's rows show it.
SkinUI* CheapestAffordableSkin(const Scene& scene) {
    SkinUI* cheapest = nullptr;
    for (SkinUI* row : scene.FindObjectsOfType<SkinUI>()) {
        const auto& skin = row->skinData();
        if (!skin || !skin->GameAchievement.empty() || row->IsSkinUnlocked() || skin->Price > CacheManager::Coins())
            continue;
        if (!cheapest || skin->Price < cheapest->skinData()->Price) cheapest = row;
    }
    return cheapest;
}

}  // namespace

void AutoplayBot::Awake() { DontDestroyOnLoad(&gameObject()); }

void AutoplayBot::Update() {
    if (HandleAd()) return;
    // Outside the melting scene there is no hub to ask.
    if (!Services::Instance()) return;
    if (GameManager* game = ObjectExtensions::GameManager(this)) Follow(*game);
}

void AutoplayBot::Follow(GameManager& game) {
    if (_game != &game || _state != game.GameState()) {
        if (_game == &game) CountAttempt(_state, game.GameState());
        _game = &game;
        _state = game.GameState();
        _stateFrame = Time::frameCount();
        _stateTime = Time::time();
        if (_state == GameState::Game) ++_levelsStarted;
        if (_state == GameState::LevelCompleted) ++_completions, _askedForMore = false;
        if (_state == GameState::Menu) ++_menus;
        _skinShopOpen = _skinShopDone = _perksDone = false;
        return;
    }
    switch (_state) {
        case GameState::Menu:
            return PressStartWhenMenuShows(game);
        case GameState::Game:
            return MaybeGiveUp(game);
        case GameState::LevelCompleted:
            return TakeTheStandardReward(game);
        case GameState::LevelFailed:
            return RetryTheLevel(game);
        default:
            return;
    }
}

// Like a finger, it waits until the menu has been on screen for a frame: the scene settles
// (fuel filled, shop rows laid out) in the frame the menu appears.
// Each step that may change the screen (a won skin's panel, the shop) is followed by a wait of
// a frame, as a finger would wait for the screen to settle.
void AutoplayBot::PressStartWhenMenuShows(GameManager& game) {
    if (Time::frameCount() <= _stateFrame + 1) return;
    const Scene& scene = *game.gameObject().scene();
    if (WearWonSkins(scene) || (!_style.newcomer && VisitSkinShop(scene))) return Settle();
    if (!_perksDone && !_style.newcomer) {
        // Perks last for this level only, so the coins in hand are worth more spent than kept.
        for (int bought = 0; bought < kMostPerksPerMenu && BuyCheapestAffordablePerk(scene); ++bought) {
        }
        _perksDone = true;
        return Settle();  // the fifth arm length ever may win a skin
    }
    game.StartLevel();
}

// A panel for a won skin covers the menu: the bot wears the skin, which closes the panel.
bool AutoplayBot::WearWonSkins(const Scene& scene) {
    auto panels = scene.FindObjectsOfType<SkinUnlockedPanelUI>();
    for (SkinUnlockedPanelUI* panel : panels) panel->SelectSkin();
    return !panels.empty();
}

// Opens the skin shop (its rows are laid out when it first shows), buys and wears the cheapest
// coin skin in reach, and closes the shop again.
bool AutoplayBot::VisitSkinShop(const Scene& scene) {
    if (_skinShopDone || _menus % kMenusBetweenSkinPurchases != 0) return false;
    UI* screens = scene.FindObjectOfType<UI>();
    if (!screens) return false;
    if (!_skinShopOpen) {
        screens->OnSkinButtonToggle(AnimatedToggleButtonState::Opening);
        _skinShopOpen = true;
        return true;
    }
    if (SkinUI* row = CheapestAffordableSkin(scene)) row->OnButtonPressed();
    screens->OnSkinButtonToggle(AnimatedToggleButtonState::Closing);
    _skinShopOpen = false;
    _skinShopDone = true;
    return true;
}

void AutoplayBot::Settle() { _stateFrame = Time::frameCount(); }

void AutoplayBot::TakeTheStandardReward(GameManager& game) {
    if (!ShownFor(ResultScreenSeconds)) return;
    auto* screen = game.gameObject().scene()->FindObjectOfType<LevelCompleted>();
    if (screen && !_style.newcomer && _completions % kMoreCoinsEvery == 0 && !_askedForMore) {
        // The video's reward moves on to the next level by itself; without a video the bot
        // takes the standard reward a moment later.
        _askedForMore = true;
        _stateTime = Time::time();
        screen->GetMoreCoins();
        return;
    }
    // The standard button's two listeners: the screen's report, then the next level.
    if (screen) screen->GetStandardCoins();
    game.NextLevel();
}

void AutoplayBot::RetryTheLevel(GameManager& game) {
    if (!ShownFor(ResultScreenSeconds)) return;
    // A newcomer just tries again: no refuel video, no detour to DrawIt.
    if (_style.newcomer) return game.ReloadSceneNow();
    if (VisitDrawIt(game)) return;
    const int level = CacheManager::GetLevel();
    if (_continuedLevel != level) {
        // One refuel video per level; a reward puts the game back into play.
        _continuedLevel = level;
        _stateTime = Time::time();
        game.ContinueLevel();
        return;
    }
    game.ReloadSceneNow();
}

void AutoplayBot::MaybeGiveUp(GameManager& game) {
    if (_style.newcomer) return;  // plays every attempt to its end
    if (_levelsStarted % kGiveUpEvery == 0 && ShownFor(kGiveUpAfterSeconds)) game.RestartLevel();
}

bool AutoplayBot::HandleAd() {
    auto* ad = FindObjectOfType<AdNetworkSdk::AdOverlay>();
    if (!ad) return false;
    // A video is watched to its end; anything else is closed as soon as it may be.
    if (ad->CanClose() && (!ad->isVideo() || ad->watched())) ad->Close();
    return true;
}

// With colour enough for a picture a failed attempt sends the bot painting now and then: by the
// forced-draw button before its first visit, after that through the gallery (opened one frame,
// a picture picked the next). A victory always moves on to the next level.
bool AutoplayBot::VisitDrawIt(GameManager& game) {
    if (_drawItVisitMenu >= 0 && _menus - _drawItVisitMenu < kMenusBetweenDrawItVisits) return false;
    const Scene& scene = *game.gameObject().scene();
    auto* panel = scene.FindObjectOfType<DrawItBridgeLevelFailedUI>();
    if (!panel) return false;
    if (panel->ShownLayout() == DrawItBridgeLevelFailedUI::Layout::ForceDraw) {
        _drawItVisitMenu = _menus;
        panel->OnDrawForceButtonPressed();
        return true;
    }
    if (panel->ShownLayout() != DrawItBridgeLevelFailedUI::Layout::ColorSummary) return false;
    auto* gallery = scene.FindObjectOfType<DrawItBridgeLevelSelectorUI>();
    if (!gallery) {
        const auto colours = SettingsAssets::Load<DrawItBridgeSettings>("DrawItBridgeSettings");
        if (!colours || colours->GetTotalGatheredColorQuantity() < colours->MinColorStorageToForceDraw()) return false;
        panel->OnDrawButtonPressed();
        return true;
    }
    // The newest open picture that is not finished; with none there is nothing to paint.
    DrawItBridgeLevelCell* newest = nullptr;
    for (DrawItBridgeLevelCell* cell : scene.FindObjectsOfType<DrawItBridgeLevelCell>())
        if (cell->GetButton() && cell->GetButton()->IsInteractable() && !cell->IsFinished() &&
            (!newest || cell->Index > newest->Index))
            newest = cell;
    _drawItVisitMenu = _menus;
    if (!newest) {
        gallery->BackButtonPressed();  // which retries the level
        return true;
    }
    gallery->OnDrawPressed(*newest);
    return true;
}

bool AutoplayBot::ShownFor(float seconds) const { return Time::time() - _stateTime >= seconds; }

// An attempt starts when play starts from the menu and ends on the first result screen.
void AutoplayBot::CountAttempt(GameState previous, GameState next) {
    if (previous == GameState::Menu && next == GameState::Game) {
        _attemptLevel = CacheManager::GetLevel() + 1;
        ++_attempts[_attemptLevel];
        return;
    }
    if (previous != GameState::Game) return;
    const char* result = next == GameState::LevelCompleted ? "completed"
                         : next == GameState::LevelFailed  ? "failed"
                         : next == GameState::LevelRestarted ? "restarted"
                                                             : nullptr;
    if (result)
        Report::Write("attempt", {{"level", _attemptLevel}, {"number", _attempts[_attemptLevel]}, {"result", result}});
}

void InstallAutoplay(Scene& /*bootScene*/, AutoplayStyle style) {
    GameObject* bot = GameObject::Create("AutoplayBot");
    bot->AddComponent<AutoplayBot>(style);
    if (style.newcomer) bot->AddComponent<NewcomerPilot>(style.seed);
    else InstallAutoplayPilot(*bot);
    bot->AddComponent<DrawItAutoplayPilot>();
}
