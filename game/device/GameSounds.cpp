/*
 * Passes sounds and their spacing to the current audio system, and does nothing when there is
 * none.
 */
#include "game/device/GameSounds.h"

#include "engine/platform/AudioSystem.h"

void GameSounds::Configure() {
    if (AudioSystem* audio = AudioSystem::Current()) {
        for (const char* name : All) audio->SetMinimumInterval(name, EffectInterval);
        // `All` contains these two as well, so their own intervals must follow the loop.
        audio->SetMinimumInterval(Melt, MeltInterval);
        audio->SetMinimumInterval(Drop, DropInterval);
    }
}

void GameSounds::Play(const char* name, float volume) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->Play(name, volume);
}

void GameSounds::PlayMusic(const char* name) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->PlayMusic(name, MusicVolume);
}
