#pragma once

#include "engine/platform/AudioBackend.h"

// Headless runs and tests: nothing is heard, but a file is still checked to be a WAV file, so a
// broken sound is reported the same way with or without a device.
class NullAudioBackend final : public AudioBackend {
public:
    bool audible() const override { return false; }
    int Load(const std::filesystem::path& file, std::string& error) override;
    int Play(int, float, bool) override { return -1; }
    void SetVolume(int, float) override {}
    void Stop(int) override {}

private:
    int _loaded = 0;
};
