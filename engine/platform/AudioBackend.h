#pragma once

#include <filesystem>
#include <string>

// What plays sounds: SDL_mixer in a window, silence headless. Sounds and voices are small ids
// the backend hands out.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False for the silent backend: nothing started is heard.
    virtual bool audible() const = 0;
    // Reads a sound file; returns its id (> 0), or 0 with `error` saying why.
    virtual int Load(const std::filesystem::path& file, std::string& error) = 0;
    // Starts a loaded sound at `volume` (0..1); returns the voice playing it, or -1 when nothing
    // is heard or every voice is busy.
    virtual int Play(int sound, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};
