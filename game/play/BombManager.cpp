/*
 * Drops falling bombs for as long as the manager lives. Start subscribes to the game state, and
 * entering Game starts a coroutine that waits a random time, then spawns a bomb if play is still
 * on. SpawnBomb can also be called directly and does not check the state itself.
 */
#include "game/play/BombManager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/Bomb.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/GameSettings.h"

void BombManager::Start() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _gameStateObserver = game->GameStateSubject().Subscribe([this](const GameState& state) { BindGameState(state); });
}

void BombManager::OnDestroy() {
    // Null when Start found no GameManager to subscribe to.
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void BombManager::BindGameState(GameState state) {
    if (state != GameState::Game) return;
    const auto& types = ObjectExtensions::GameSettings(this).BombEnabledTypes;
    if (std::find(types.begin(), types.end(), BombType::Falling) == types.end()) {
        Debug::Log("Falling bombs disabled by GameSettings");
        return;
    }
    StartCoroutine(BombSequence());
}

// Never stopped by a state change: outside Game it only skips its turn.
Task<void> BombManager::BombSequence() {
    while (true) {
        // Read anew on each pass, so changed intervals count from the next wait.
        const GameSettings& settings = ObjectExtensions::GameSettings(this);
        co_await WaitForSeconds(Random::Range(settings.BombGenerationIntervalMin, settings.BombGenerationIntervalMax));
        // Tested after the wait, because play may have ended or resumed in the meantime.
        const GameManager* game = ObjectExtensions::GameManager(this);
        if (game && game->GameState() == GameState::Game) SpawnBomb();
    }
}

Bomb* BombManager::SpawnBomb() {
    if (!_laneBorderLeft || !_laneBorderRight) {
        Debug::LogError("BombManager - lane borders are not set; no falling bomb is made");
        return nullptr;
    }
    const float t = Random::value();
    // With borders at x = -2 and x = 2, t = 0.25 drops the bomb at x = -1.
    const glm::vec3 position = glm::mix(_laneBorderLeft->position(), _laneBorderRight->position(), t);
    auto bombTemplate = TemplateCatalog::Get<Bomb>(ObjectExtensions::GameSettings(this).BombTemplate);
    Bomb* bomb = Instantiate(bombTemplate, position, glm::quat(1, 0, 0, 0));
    // Falling is already the default type, but Setup also writes the report and makes the pointer.
    if (bomb) bomb->Setup(BombType::Falling);
    return bomb;
}
