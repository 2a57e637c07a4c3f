/*
 * Plays sounds by number on SDL_mixer channels. Open starts the audio subsystem and device, Load
 * turns a file into a number, and Play turns that number into a voice, which is the channel to
 * pass to SetVolume and Stop. Chunks stay loaded until the destructor, so a sound's number remains
 * valid for the backend's lifetime.
 */
#include "engine/platform/SdlMixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// 0.5 gives 64 of SDL_mixer's 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the start above, so a failed Open leaves no subsystem reference behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Voices);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback stops before the chunks it reads are freed, and the device closes after them.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioBackend::Load(const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return 0;
    }
    _chunks.push_back(chunk);
    // Numbers start at 1, the index plus one, because 0 means failure.
    return static_cast<int>(_chunks.size());
}

int SdlMixerAudioBackend::Play(int sound, float volume, bool loop) {
    if (sound <= 0 || sound > static_cast<int>(_chunks.size())) return -1;
    // The first -1 asks for any free channel and the loop count -1 repeats endlessly. With all
    // channels busy the result is -1.
    const int voice = Mix_PlayChannel(-1, _chunks[sound - 1], loop ? -1 : 0);
    // A channel keeps the volume of its last sound, so every start sets it anew.
    if (voice >= 0) Mix_Volume(voice, MixerVolume(volume));
    return voice;
}

void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    // SDL_mixer takes -1 as every channel, so the result of a failed Play must not get through.
    if (voice >= 0) Mix_Volume(voice, MixerVolume(volume));
}

void SdlMixerAudioBackend::Stop(int voice) {
    // The same holds here: -1 would silence all voices.
    if (voice >= 0) Mix_HaltChannel(voice);
}
