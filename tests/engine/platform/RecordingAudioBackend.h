#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

// An audible backend that remembers what it was asked: which voices sound now, at what volume,
// and which files it read. Files named "broken*" fail to load, as a damaged file would.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Voice {
        int sound = 0;
        float volume = 0.0f;
        bool loop = false;
    };

    bool audible() const override { return true; }
    int Load(const std::filesystem::path& file, std::string& error) override {
        loads.push_back(file.filename().string());
        if (file.filename().string().rfind("broken", 0) == 0) {
            error = "damaged";
            return 0;
        }
        names.push_back(file.stem().string());
        return static_cast<int>(names.size());
    }
    int Play(int sound, float volume, bool loop) override {
        const int voice = nextVoice++;
        sounding[voice] = {sound, volume, loop};
        return voice;
    }
    void SetVolume(int voice, float volume) override {
        if (auto it = sounding.find(voice); it != sounding.end()) it->second.volume = volume;
    }
    void Stop(int voice) override { sounding.erase(voice); }

    // The names of the sounds heard now.
    std::multiset<std::string> Heard() const {
        std::multiset<std::string> heard;
        for (const auto& [voice, v] : sounding) heard.insert(names[v.sound - 1]);
        return heard;
    }

    std::vector<std::string> loads;
    std::vector<std::string> names;
    std::map<int, Voice> sounding;
    int nextVoice = 0;
};
