/*
 * Keeps one looping sound in step with the game state; its handle, zero when no loop is held,
 * decides between starting, adjusting and stopping.
 */
#include "game/play/FlameSound.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/AudioSystem.h"
#include "game/device/GameSounds.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/Player.h"
#include "game/play/Weapon.h"

float FlameSound::VolumeForSize(float size) {
    // Size 0.75 is half of LoudestSize, giving 0.3 + 0.4 × 0.5 = 0.5; sizes beyond 1.5 stay at
    // 0.7.
    const float share = std::clamp(size / LoudestSize, 0.0f, 1.0f);
    return QuietestVolume + (LoudestVolume - QuietestVolume) * share;
}

void FlameSound::Update() {
    AudioSystem* audio = AudioSystem::Current();
    const GameManager* game = ObjectExtensions::GameManager(this);
    const bool burning = audio && game && game->GameState() == GameState::Game && !Time::IsStopped();
    if (!burning) return Stop();
    const Player* player = GetComponent<Player>();
    const Weapon* weapon = player ? player->Weapon() : nullptr;
    const float volume = VolumeForSize(weapon ? weapon->Size() : 0.0f);
    if (_loop == 0)
        _loop = audio->StartLoop(GameSounds::Flame, SoundKind::Effect, volume);
    else
        audio->SetLoopVolume(_loop, volume);
}

void FlameSound::Stop() {
    if (_loop == 0) return;
    if (AudioSystem* audio = AudioSystem::Current()) audio->StopLoop(_loop);
    // Cleared even without an audio system, so the next burning update starts a fresh loop.
    _loop = 0;
}
