/*
 * Runs the Services hub in small scenes and checks what other code then reads through it. The
 * first test builds a hub directly and reads the frame rate it set. The other two load a scene and
 * run one frame before looking, so that components have started and destroyed objects are gone.
 * Results are read back through ObjectExtensions, Application and CacheManager, all of them shared
 * static state.
 */
#include "engine/ui/Button.h"
#include "game/flow/CacheManager.h"
#include "game/flow/DebugAddCoinsUI.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using nlohmann::json;

class ServicesTest : public SettingsTest {};

struct FrameRateCase {
    bool development;
    int expected;
};

TEST_F(ServicesTest, TheFrameRateTargetComesFromTheDebugSettingsOnlyInDevelopmentBuilds) {
    auto game = Record<GameSettings>("GameSettings", {{"TargetFrameRate", 50}});
    auto debug = Record<DebugSettings>("DebugSettings", {{"CustomFrameRate", 30}});
    for (const auto& c : {FrameRateCase{true, 30}, FrameRateCase{false, 50}}) {
        SCOPED_TRACE(c.development ? "development" : "release");
        Application::SetDevelopmentBuild(c.development);
        // Clears the target first, so that a rate left by an earlier hub cannot satisfy the check.
        Application::SetTargetFrameRate(0);
        Hub(game, nullptr, debug);
        EXPECT_EQ(Application::targetFrameRate(), c.expected);
    }
}

TEST_F(ServicesTest, TheHubFindsTheSceneManagersAndASecondHubDies) {
    auto first = Record<GameSettings>("GameSettings", json::object());
    auto second = Record<GameSettings>("Other", json::object());
    auto levels = std::make_shared<LevelSettings>();
    auto debug = std::make_shared<DebugSettings>();
    GameObject* duplicate = nullptr;
    GameManager* manager = nullptr;
    LoadScene([&](Scene&) {
        GameObject::Create("Services")->AddComponent<Services>(first, levels, debug);
        duplicate = GameObject::Create("Services again");
        duplicate->AddComponent<Services>(second, levels, debug);
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>(first);
    });
    // Taken before the frame runs: the raw pointer would dangle once the object is destroyed,
    // while a Ref then reads as false.
    Ref<GameObject> duplicateRef(duplicate);
    Frames(1);
    EXPECT_FALSE(duplicateRef);
    // Addresses are compared, so this holds only if the first hub's own settings object still
    // answers and the second hub's has not replaced it.
    EXPECT_EQ(&ObjectExtensions::GameSettings(nullptr), first.get());
    EXPECT_EQ(ObjectExtensions::GameManager(nullptr), manager);
    EXPECT_EQ(ObjectExtensions::CameraController(nullptr), nullptr);  // a manager the scene lacks
}

struct CoinButtonCase {
    bool development;
    bool showButton;
    bool shown;
};

TEST_F(ServicesTest, TheDebugCoinButtonShowsOnlyInDevelopmentBuildsAndGrantsCoins) {
    auto debug = Record<DebugSettings>("DebugSettings", {{"ShowAddCoinsButton", true}, {"CoinsToAdd", 250}});
    auto hidden = Record<DebugSettings>("Hidden", {{"ShowAddCoinsButton", false}});
    const CoinButtonCase cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "development " << c.development << ", switch " << c.showButton);
        // Coins are saved preferences shared by the three cases, and the exact totals below need a
        // start from zero.
        PlayerPrefs::DeleteAll();
        Application::SetDevelopmentBuild(c.development);
        GameObject* holder = nullptr;
        Button* button = nullptr;
        LoadScene([&](Scene&) {
            GameObject::Create("Services")
                ->AddComponent<Services>(std::make_shared<GameSettings>(), std::make_shared<LevelSettings>(),
                                         c.showButton ? debug : hidden);
            holder = GameObject::Create("DebugAddCoins");
            button = holder->AddComponent<Button>();
            holder->AddComponent<DebugAddCoinsUI>(button);
        });
        Frames(1);
        EXPECT_EQ(holder->activeSelf(), c.shown);
        if (!c.shown) continue;
        // Two clicks of 250 coins make 500, in the balance and in the running total alike.
        button->onClick().Invoke();
        button->onClick().Invoke();
        EXPECT_EQ(CacheManager::Coins(), 500);
        EXPECT_EQ(CacheManager::TotalCoins(), 500);
    }
}

}  // namespace
