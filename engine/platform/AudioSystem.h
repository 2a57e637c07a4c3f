#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AudioBackend.h"

// Effects and music are switched on and off separately.
enum class SoundKind : uint8_t { Effect, Music };

// Sounds by name ("<folder>/<name>.wav"), loaded on first use. Every sound started is reported
// (kind "sound", with whether it was heard); a file that is missing or broken is logged once
// and that sound stays silent. Loops are kept while their kind is switched off, silent, and
// heard again when it comes back on.
class AudioSystem final : public EngineSystem {
public:
    AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path folder);
    ~AudioSystem() override;

    // SDL_mixer in a window; the silent backend headless or when no audio device opens.
    static AudioSystem& Install(Engine& engine, bool headless);
    static AudioSystem* Current();

    // A one-shot effect.
    void Play(const std::string& name, float volume = 1.0f);
    // Returns the loop's id, for the calls below; stopping an id twice does nothing.
    int StartLoop(const std::string& name, SoundKind kind, float volume);
    void SetLoopVolume(int loop, float volume);
    void StopLoop(int loop);
    // The one music loop: a new name replaces it, the same name keeps it playing.
    void PlayMusic(const std::string& name, float volume);

    void SetEnabled(SoundKind kind, bool enabled);
    bool IsEnabled(SoundKind kind) const { return _enabled[static_cast<int>(kind)]; }
    // A sound started again sooner than this (in game time) is skipped, so that a burst of
    // triggers cannot stack hundreds of voices.
    void SetMinimumInterval(const std::string& name, double seconds) { _sounds[name].minimumInterval = seconds; }
    bool audible() const { return _backend->audible(); }

private:
    struct Sound {
        int id = -1;  // -1 not loaded yet, 0 cannot be loaded
        double minimumInterval = 0.0;
        double lastStart = -1.0e9;
    };
    struct Loop {
        std::string name;
        SoundKind kind = SoundKind::Effect;
        float volume = 1.0f;
        int voice = -1;
    };

    Sound& Prepare(const std::string& name);
    int Start(Sound& sound, SoundKind kind, float volume, bool loop);
    void Report(const std::string& name, int voice) const;

    std::unique_ptr<AudioBackend> _backend;
    std::filesystem::path _folder;
    std::unordered_map<std::string, Sound> _sounds;
    std::unordered_map<int, Loop> _loops;
    std::vector<int> _effectVoices;  // one-shots that may still sound
    int _nextLoop = 1;
    int _music = 0;
    bool _enabled[2] = {true, true};
};
