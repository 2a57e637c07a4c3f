#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/device/HapticManager.h"
#include "game/device/UserSettings.h"
#include "game/flow/CacheManager.h"
#include "game/play/Player.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/SettingsPanel.h"
#include "tests/engine/platform/RecordingAudioBackend.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

class PauseHooks final : public Component {
public:
    std::vector<bool>* calls = nullptr;
    void OnApplicationPause(bool paused) override { calls->push_back(paused); }
    // What a component saving on the way out does.
    void OnApplicationQuit() override { PlayerPrefs::SetInt("QUIT_HOOK_RAN", 1); }
};

// The value on disk, read past the game's own copy; -1 when absent.
int OnDisk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

// The melting scene with an audio device that remembers what sounds.
class SettingsAndPauseTest : public ScreensTest {
protected:
    void InstallSystems(Engine& engine) override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        device = backend.get();
        engine.AddSystem<AudioSystem>(std::move(backend), "sounds");
    }
    void SetUp() override {
        Launch();
        GameObject::Create("PauseHooks")->AddComponent<PauseHooks>()->calls = &pauseCalls;
        Frames(1);
    }
    bool Heard(const std::string& name) const { return device->Heard().count(name) > 0; }
    void PressKey(KeyCode key) {
        Input::SimulateKey(key, true);
        Frames(1);
        Input::SimulateKey(key, false);
        Frames(1);
    }
    void PressButton(ControllerButton button) {
        Input::SimulateButton(button, true);
        Frames(1);
        Input::SimulateButton(button, false);
        Frames(1);
    }
    PauseScreen* Pause() { return SceneManager::GetActiveScene().FindObjectOfType<PauseScreen>(); }
    SettingsPanel* Settings() { return SceneManager::GetActiveScene().FindObjectOfType<SettingsPanel>(); }
    int FuelLeft() { return Game()->Player()->CurrentFuel(); }

    RecordingAudioBackend* device = nullptr;
    std::vector<bool> pauseCalls;
};

// Each switch is tapped off in the panel the menu's gear opens: the store holds 0 and what it
// governs is silent (or still) from that moment, while the others carry on.
TEST_F(SettingsAndPauseTest, ASwitchTurnedOffIsStoredAndSilencesItsKindAtOnce) {
    Tap("Menu", "SettingsButton");
    ASSERT_TRUE(Settings()->IsOpen());
    Game()->StartLevel();
    Frames(2);
    ASSERT_TRUE(Heard("flame"));
    ASSERT_TRUE(Heard("music_melt"));

    Tap("SOUND", "Value");
    EXPECT_EQ(PlayerPrefs::GetInt(UserSettings::SETTINGS_SOUND, -1), 0);
    EXPECT_EQ(TextOf("SOUND", "ValueLabel"), "OFF");
    EXPECT_FALSE(Heard("flame")) << "the burning flame's loop stops at once";
    Game()->AddCoins(5, true);
    EXPECT_FALSE(Heard("coin"));
    EXPECT_TRUE(Heard("music_melt"));

    Tap("MUSIC", "Value");
    EXPECT_EQ(PlayerPrefs::GetInt(UserSettings::SETTINGS_MUSIC, -1), 0);
    EXPECT_TRUE(device->Heard().empty());

    HapticManager* haptics = HapticManager::Instance();
    ASSERT_TRUE(haptics);
    Tap("VIBRATION", "Value");
    EXPECT_EQ(PlayerPrefs::GetInt(UserSettings::SETTINGS_VIBRATION, -1), 0);
    haptics->PlayPreset(HapticPresetType::LightImpact, false);
    haptics->PlayConstant(0.7f, 0.2f, 1.0f, true);
    EXPECT_FALSE(haptics->IsEffectPlaying());

    Tap("SOUND", "Value");
    EXPECT_TRUE(Heard("flame")) << "back on, the flame that still burns is heard again";
    EXPECT_EQ(TextOf("SOUND", "ValueLabel"), "ON");
}

// A buy button tapped without the coins says no; with them, the purchase sounds (not a click too).
TEST_F(SettingsAndPauseTest, AnUnaffordableTapSoundsCantAndAPurchaseSoundsBuy) {
    ASSERT_EQ(CacheManager::Coins(), 0);
    Tap("PerkPanel", "BuyButton");
    EXPECT_EQ(device->Heard(), (std::multiset<std::string>{"music_melt", "cant"}));
    CacheManager::AddCoins(1000);
    Frames(1);
    device->sounding.clear();
    Tap("PerkPanel", "BuyButton");
    EXPECT_EQ(device->Heard(), std::multiset<std::string>{"buy"});
}

// The cap cycles 30, 60, none, each applied over the 60 frames a second the scene asks for.
TEST_F(SettingsAndPauseTest, TheFrameRateCapCyclesAndCeilsTheScenesRate) {
    ASSERT_EQ(Application::targetFrameRate(), 60);
    Tap("Menu", "SettingsButton");
    const std::vector<std::pair<int, int>> taps{{30, 30}, {60, 60}, {0, 60}, {30, 30}};
    for (const auto& [stored, paced] : taps) {
        Tap("FRAME RATE", "Value");
        EXPECT_EQ(PlayerPrefs::GetInt(UserSettings::SETTINGS_FPS_CAP, -1), stored);
        EXPECT_EQ(Application::effectiveFrameRate(), paced);
    }
    EXPECT_EQ(TextOf("FRAME RATE", "ValueLabel"), "30");
    PlayerPrefs::SetInt(UserSettings::SETTINGS_FPS_CAP, 45);
    EXPECT_EQ(UserSettings::FrameRateCap(), 0) << "a value the panel never writes means no cap";
    Application::SetFrameRateCeiling(0);
}

// What the window pump does when the window loses focus: the pause hooks run, the pause screen
// opens over play and time stops, so the fuel lasts; focus coming back leaves the screen up.
TEST_F(SettingsAndPauseTest, LostFocusPausesPlayAndTheGameWaitsForResume) {
    Game()->StartLevel();
    Frames(1);
    engine->NotifyApplicationPause(true);
    Frames(1);
    EXPECT_EQ(pauseCalls, std::vector<bool>{true});
    ASSERT_TRUE(Pause()->IsOpen());
    EXPECT_TRUE(FindUnder("Pause", "ResumeButton")->activeInHierarchy());
    EXPECT_TRUE(Time::IsStoppedFor(TimeStopReason::Pause));
    const int fuel = FuelLeft();
    Seconds(5.0f);
    EXPECT_EQ(FuelLeft(), fuel) << "no fuel burns while paused";
    EXPECT_FALSE(Heard("flame")) << "a paused flame is silent";

    engine->NotifyApplicationPause(false);
    Frames(1);
    EXPECT_TRUE(Pause()->IsOpen());
    Tap("Pause", "ResumeButton");
    EXPECT_FALSE(Pause()->IsOpen());
    EXPECT_FALSE(Time::IsStopped());
    Seconds(3.0f);
    EXPECT_LT(FuelLeft(), fuel);
}

// Escape pauses only during play, runs the hooks as a lost focus would, and a second Escape (or
// the resume button) runs them again for the way back. Settings open from the pause screen and
// Escape closes them first.
TEST_F(SettingsAndPauseTest, EscapePausesPlayAndResumesIt) {
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Pause()->IsOpen()) << "the menu is not play";
    Game()->StartLevel();
    Frames(1);
    PressKey(KeyCode::Escape);
    ASSERT_TRUE(Pause()->IsOpen());
    EXPECT_EQ(pauseCalls, std::vector<bool>{true});
    Tap("Pause", "SettingsButton");
    EXPECT_TRUE(Settings()->IsOpen());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Settings()->IsOpen());
    EXPECT_TRUE(Pause()->IsOpen());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Pause()->IsOpen());
    EXPECT_EQ(pauseCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Time::IsStopped());

    PressButton(ControllerButton::Start);
    EXPECT_TRUE(Pause()->IsOpen()) << "a controller's Start";
    PressButton(ControllerButton::Back);
    EXPECT_FALSE(Pause()->IsOpen()) << "and its Back";
}

// Quit asks the main loop to stop; on its way out the quit hooks run, and what they write is
// in the file before the store closes.
TEST_F(SettingsAndPauseTest, QuitOnThePauseScreenLeavesThroughTheQuitHooksThenTheStore) {
    Game()->StartLevel();
    Frames(1);
    PressKey(KeyCode::Escape);
    Tap("Pause", "QuitButton");
    EXPECT_TRUE(Application::quitRequested());
    Application::ResetQuit();
    engine->NotifyApplicationQuit();
    EXPECT_EQ(OnDisk(PlayerPrefs::path(), "QUIT_HOOK_RAN"), 1);
}

// A level reloaded while paused (the restart delay, say) starts with time running.
TEST_F(SettingsAndPauseTest, LeavingTheSceneWhilePausedLetsTimeRunAgain) {
    Game()->StartLevel();
    Frames(1);
    PressKey(KeyCode::Escape);
    ASSERT_TRUE(Time::IsStopped());
    Game()->ReloadSceneNow();
    WaitForMenu();
    EXPECT_FALSE(Time::IsStopped());
}

}  // namespace
