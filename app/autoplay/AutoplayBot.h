#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"

class GameManager;
class Scene;

// How the bot plays: the regular one spends its coins and steers with look-ahead; the newcomer
// buys nothing and steers with plain, late, slightly wrong drags.
struct AutoplayStyle {
    bool newcomer = false;
    unsigned seed = 0;  // the newcomer's reaction and aim noise
};

// Plays whole runs by itself (`--autoplay`): wears every skin an achievement wins, now and then
// buys the cheapest coin skin it can afford, buys the cheapest perk it can afford in the menu,
// starts the level (the pilot beside it steers), takes the standard reward and moves on, and
// retries a failed level. Around ads it acts as a player would: closes an interstitial once it
// may, watches a rewarded video to its end to continue a failed level (once per level), goes for
// the roulette's larger reward now and then, and now and then gives a level up on purpose.
// Every attempt's end is reported as an "attempt" line (level, number, result).
class AutoplayBot : public Component {
public:
    explicit AutoplayBot(AutoplayStyle style = {}) : _style(style) {}

    // How long a result screen stays up before the bot presses on, as a player would read it.
    static constexpr float ResultScreenSeconds = 1.5f;

    void Awake() override;
    void Update() override;

private:
    void Follow(GameManager& game);
    void PressStartWhenMenuShows(GameManager& game);
    bool WearWonSkins(const Scene& scene);
    bool VisitSkinShop(const Scene& scene);
    void Settle();
    void TakeTheStandardReward(GameManager& game);
    void RetryTheLevel(GameManager& game);
    void MaybeGiveUp(GameManager& game);
    // True while a full-screen ad is up; the bot then only deals with the ad.
    bool HandleAd();
    bool VisitDrawIt(GameManager& game);
    bool ShownFor(float seconds) const;
    void CountAttempt(GameState previous, GameState next);

    AutoplayStyle _style;
    std::map<int, int> _attempts;  // per level number, the attempts started
    int _attemptLevel = 0;

    Ref<GameManager> _game;  // the attempt being watched
    GameState _state = GameState::Empty;
    int64_t _stateFrame = 0;
    float _stateTime = 0.0f;
    int _levelsStarted = 0;  // times play began in this run, continues included
    int _completions = 0;
    int _continuedLevel = -1;    // the level whose continue video was asked for
    bool _askedForMore = false;  // this victory screen's larger reward was asked for
    int _drawItVisitMenu = -1;  // the menu count at the last visit to DrawIt
    int _menus = 0;             // menus seen, for buying a skin only now and then
    bool _skinShopOpen = false;
    bool _skinShopDone = false;
    bool _perksDone = false;
};

// Adds the bot to the boot scene; it survives the scene loads that follow.
void InstallAutoplay(Scene& bootScene, AutoplayStyle style = {});
