/*
 * Checks which sounds AudioSystem lets through, how it treats files that fail to load, what it
 * reports, and which files the headless backend accepts. The system is given a recording backend,
 * so a test calls it and then compares the names now sounding with what it expects. Log messages
 * above Info are collected as warnings, and starts are read back from a report file with one JSON
 * object to a line. Time moves only when frames are run, which is what the interval test builds
 * on.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/NullAudioBackend.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/platform/RecordingAudioBackend.h"

namespace {

namespace fs = std::filesystem;
using Heard = std::multiset<std::string>;

class AudioSystemTest : public EngineTest {
protected:
    AudioSystemTest() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move below, after which the system owns the backend; the pointer is
        // good for as long as that system lives.
        device = backend.get();
        audio = &engine.AddSystem<AudioSystem>(std::move(backend), "sounds");
        LoadScene([](Scene&) {});
        listener = Debug::AddListener([this](LogLevel level, const std::string& message) {
            if (level != LogLevel::Info) warnings.push_back(message);
        });
    }
    ~AudioSystemTest() override {
        // The listener captures this and fills warnings, so it has to go before the members do.
        // Closing the report here covers a test that stops early at an ASSERT with the file still
        // open.
        Debug::RemoveListener(listener);
        Report::Close();
    }

    RecordingAudioBackend* device = nullptr;
    AudioSystem* audio = nullptr;
    std::vector<std::string> warnings;
    int listener = -1;
};

TEST_F(AudioSystemTest, SwitchingAKindOffSilencesItAtOnceAndLoopsComeBackWithIt) {
    const int flame = audio->StartLoop("flame", SoundKind::Effect, 0.5f);
    audio->PlayMusic("music_melt", 0.6f);
    audio->Play("coin");
    ASSERT_EQ(device->Heard(), (Heard{"flame", "music_melt", "coin"}));

    audio->SetEnabled(SoundKind::Effect, false);
    EXPECT_EQ(device->Heard(), Heard{"music_melt"}) << "the loop and the one-shot both stop; music plays on";
    audio->Play("coin");
    EXPECT_EQ(device->Heard(), Heard{"music_melt"});

    audio->SetLoopVolume(flame, 0.9f);  // the flame grew while silent
    // The loop was never stopped, so turning its kind on brings it back without another StartLoop,
    // at the volume set in the meantime. The coin was a one-shot and stays gone.
    audio->SetEnabled(SoundKind::Effect, true);
    audio->SetEnabled(SoundKind::Music, false);
    EXPECT_EQ(device->Heard(), Heard{"flame"});
    // The flame is the one thing sounding here, so the first entry must be its own.
    EXPECT_FLOAT_EQ(device->sounding.begin()->second.volume, 0.9f);
    audio->StopLoop(flame);
    // Music also returns by itself, with no new PlayMusic.
    audio->SetEnabled(SoundKind::Music, true);
    EXPECT_EQ(device->Heard(), Heard{"music_melt"}) << "a stopped loop stays stopped";
}

TEST_F(AudioSystemTest, TheSameMusicPlaysOnAndAnotherReplacesIt) {
    audio->PlayMusic("music_melt", 0.6f);
    // Heard is a multiset, so a second copy of the same track would show up as an extra entry.
    audio->PlayMusic("music_melt", 0.6f);
    EXPECT_EQ(device->Heard(), Heard{"music_melt"});
    audio->PlayMusic("music_drawit", 0.6f);
    EXPECT_EQ(device->Heard(), Heard{"music_drawit"});
}

TEST_F(AudioSystemTest, ABrokenFileIsLoggedOnceAndItsSoundStaysSilent) {
    for (int i = 0; i < 3; ++i) audio->Play("broken_bomb");
    EXPECT_TRUE(device->Heard().empty());
    // The failure is remembered: three plays give one load and one warning.
    EXPECT_EQ(device->loads, std::vector<std::string>{"broken_bomb.wav"}) << "read once, not at every play";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("broken_bomb"), std::string::npos);
    EXPECT_NE(warnings[0].find("sounds/broken_bomb.wav"), std::string::npos) << warnings[0];
}

// Every start is reported, heard or not; starts thinned out by the interval are not starts.
TEST_F(AudioSystemTest, StartsAreReportedAndThinnedByGameTime) {
    // The process id keeps test runs that share the temp folder apart.
    const fs::path file = fs::temp_directory_path() / ("audio-report-" + std::to_string(::getpid()) + ".jsonl");
    ASSERT_TRUE(Report::Open(file));
    // Starts fall at 0, 0.06, 0.12 and 0.18 s, that is in frames 0, 3, 6 and 9. At 0.04 s the
    // interval is not over yet, and the second Play in a frame always comes too soon.
    audio->SetMinimumInterval("melt", 0.05);
    for (int frame = 0; frame < 10; ++frame) {  // 0.02 s frames: a start every third frame
        audio->Play("melt");
        audio->Play("melt");
        Frames(1);
    }
    audio->SetEnabled(SoundKind::Effect, false);
    audio->Play("coin");
    // Closed before it is read, so that the lines are in the file.
    Report::Close();

    std::vector<double> melts;
    std::vector<bool> played;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json["kind"] != "sound") continue;
        played.push_back(json["played"]);
        if (json["name"] == "melt") melts.push_back(json["time"]);
    }
    fs::remove(file);
    // The four melts and the coin make the five reported starts checked further down. The ASSERT
    // there also guards the access to the first and last entries.
    ASSERT_EQ(melts.size(), 4u);
    for (size_t i = 1; i < melts.size(); ++i) EXPECT_GE(melts[i] - melts[i - 1], 0.05 - 1e-6);
    ASSERT_EQ(played.size(), 5u);
    EXPECT_TRUE(played[0]);
    EXPECT_FALSE(played.back()) << "switched off: reported, not heard";
}

// Headless: nothing is heard, yet a file that is not a WAV file is found out the same way.
TEST(NullAudioBackendTest, AcceptsOnlyWavFiles) {
    const fs::path dir = fs::temp_directory_path() / ("null-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end. The 16 bytes are a bare header with no samples. The temporary stream
    // closes at the end of the statement, so the file is complete before Load.
    std::ofstream(dir / "good.wav", std::ios::binary) << std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
    std::ofstream(dir / "bad.wav", std::ios::binary) << "not a sound at all";
    NullAudioBackend backend;
    std::string error;
    EXPECT_GT(backend.Load(dir / "good.wav", error), 0);
    // 0 is the answer for a failed load, and the error text tells a wrong format from a missing
    // file.
    EXPECT_EQ(backend.Load(dir / "bad.wav", error), 0);
    EXPECT_EQ(error, "not a WAV file");
    EXPECT_EQ(backend.Load(dir / "missing.wav", error), 0);
    EXPECT_EQ(error, "no such file");
    // No voice is started, so there is no voice number to give back.
    EXPECT_EQ(backend.Play(1, 1.0f, false), -1);
    fs::remove_all(dir);
}

}  // namespace
