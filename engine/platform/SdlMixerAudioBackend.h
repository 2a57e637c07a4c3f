#pragma once

#include <memory>
#include <vector>

#include "engine/platform/AudioBackend.h"

struct Mix_Chunk;

// Sounds through SDL_mixer: every sound is loaded whole into memory (they are short, and the
// music loops are a few seconds), and each plays on one of a fixed set of mixing channels.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    static constexpr int Voices = 32;

    // Opens the audio device; nullptr with `error` filled when there is none.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;

    bool audible() const override { return true; }
    int Load(const std::filesystem::path& file, std::string& error) override;
    int Play(int sound, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;

private:
    SdlMixerAudioBackend() = default;

    std::vector<Mix_Chunk*> _chunks;
};
