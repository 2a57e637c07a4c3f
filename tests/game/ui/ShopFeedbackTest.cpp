/*
 * Drives the shop rows by taps in a launched scene and checks the feedback they give: sounds, the
 * shaken price, the floating gain text and the note on a perk the level can't use. Tests that need
 * coins or a custom level prepare them before Launch(), then look a row up by its item type and
 * inspect the named objects below it. Sounds are read from a recording audio backend installed in
 * place of a real device. The last test needs no scene and checks the gain texts straight from
 * their numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/platform/AudioSystem.h"
#include "engine/render/Texture2D.h"
#include "game/flow/CacheManager.h"
#include "game/ui/PerkUpgradeUI.h"
#include "game/ui/PurchaseGain.h"
#include "game/ui/UpgradeUI.h"
#include "tests/engine/platform/RecordingAudioBackend.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// What the shop rows tell a player beyond name, level and price: a refusal they can see and
// hear, what a purchase changed, and a perk the level has no use for.
class ShopFeedbackTest : public ScreensTest {
protected:
    void InstallSystems(Engine& engine) override {
        // The raw pointer is taken before the move because the audio system owns the backend from
        // then on. It is valid only while that system lives.
        auto backend = std::make_unique<RecordingAudioBackend>();
        device = backend.get();
        engine.AddSystem<AudioSystem>(std::move(backend), "sounds");
    }
    // Both shops share this search, but the item data of a perk row has a PerkType field and that
    // of an upgrade row an UpgradeType. The if constexpr keeps the branch that doesn't fit Row
    // from being compiled. The result is null when the panel holds no such row.
    template <class Row>
    Row* RowOf(const std::string& panel, auto type) {
        for (Transform* t : AllBelow(Find(panel)->transform()))
            if (auto* row = t->gameObject().GetComponent<Row>()) {
                const auto& item = *row->upgradableItemData();
                if constexpr (std::is_same_v<Row, PerkUpgradeUI>) {
                    if (item.PerkType == type) return row;
                } else if (item.UpgradeType == type) {
                    return row;
                }
            }
        return nullptr;
    }
    PerkUpgradeUI* Perk(PerkType type) { return RowOf<PerkUpgradeUI>("PerkPanel", type); }
    // A tap on the row's icon: the row itself, away from its buttons.
    void TapRow(Component& row) { Tap(*Below(row.gameObject(), "Icon")->GetComponent<RectTransform>()); }
    static RectTransform& BuyButton(Component& row) {
        return *Below(row.gameObject(), "BuyButton")->GetComponent<RectTransform>();
    }
    // Gain and Note are looked up even while hidden, since the tests ask for their active state.
    static GameObject& Gain(Component& row) { return *Below(row.gameObject(), "Gain"); }
    static GameObject& Note(Component& row) { return *Below(row.gameObject(), "Note"); }
    bool Heard(const std::string& name) const { return device->Heard().count(name) > 0; }

    RecordingAudioBackend* device = nullptr;
};

TEST_F(ShopFeedbackTest, ARefusedTapAnywhereOnTheRowShakesThePriceAndSaysNo) {
    Launch();
    PerkUpgradeUI* row = Perk(PerkType::Damage);
    ASSERT_TRUE(row);
    // The resting place is read before the first tap, while nothing moves the button yet.
    const glm::vec2 rest = BuyButton(*row).anchoredPosition();
    TapRow(*row);
    EXPECT_TRUE(Heard("cant"));
    // A shake swings through its resting point, so one sample could read zero. The largest offset
    // over ten frames is kept instead.
    float widest = 0.0f;
    for (int i = 0; i < 10; ++i, Frames(1))
        widest = std::max(widest, std::abs(BuyButton(*row).anchoredPosition().x - rest.x));
    EXPECT_GT(widest, 5.0f) << "the price moves where the eye is";
    // A shake that took its start from the button's current place would now end off centre. The
    // exact comparison after a second catches even a small drift.
    TapRow(*row);  // a second refusal mid-shake
    Seconds(1.0f);
    EXPECT_EQ(BuyButton(*row).anchoredPosition(), rest) << "and always comes back to rest";
    EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Damage), 0);
    EXPECT_FALSE(Gain(*row).activeSelf());
}

TEST_F(ShopFeedbackTest, WithTheCoinsATapOnTheRowBuysAndFloatsWhatItChanged) {
    CacheManager::AddCoins(1000);
    Launch();
    PerkUpgradeUI* row = Perk(PerkType::Damage);
    // Read before the tap, as the cost follows the level and would afterwards be that of the next
    // one.
    const int price = row->upgradableItemData()->GetCurrentCost();
    TapRow(*row);
    EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Damage), 1);
    EXPECT_EQ(CacheManager::Coins(), 1000 - price);
    EXPECT_TRUE(Heard("buy"));
    EXPECT_FALSE(Heard("cant"));
    ASSERT_TRUE(Gain(*row).activeSelf());
    EXPECT_EQ(Gain(*row).GetComponent<Text>()->text(), "Damage +20");
    Seconds(2.0f);
    EXPECT_FALSE(Gain(*row).activeSelf()) << "the note floats away";
}

// The tank's bar gets shorter after the purchase (the same fuel is a smaller share), so the row
// says what grew: the fuel a full tank holds.
TEST_F(ShopFeedbackTest, ABiggerTankSaysHowMuchMoreFuelItHolds) {
    CacheManager::AddCoins(1000);
    Launch();
    // The upgrade rows are made when their shop first opens, so the tab comes before the lookup.
    Tap("Menu", "UpgradeTab");
    Seconds(0.6f);
    UpgradeUI* tank = RowOf<UpgradeUI>("UpgradePanel", UpgradeType::MaxFuel);
    ASSERT_TRUE(tank);
    Tap(BuyButton(*tank));
    EXPECT_EQ(CacheManager::GetUpgradeLevel(UpgradeType::MaxFuel), 1);
    ASSERT_TRUE(Gain(*tank).activeSelf());
    EXPECT_EQ(Gain(*tank).GetComponent<Text>()->text(), "Tank +5 fuel");  // one more fuel perk level of 5
}

TEST_F(ShopFeedbackTest, BombsOnALevelWithoutAnySaySoAndStayForSale) {
    CacheManager::AddCoins(1000);
    Launch();
    PerkUpgradeUI* bombs = Perk(PerkType::Bomb);
    ASSERT_TRUE(bombs);
    ASSERT_TRUE(Note(*bombs).activeInHierarchy());
    EXPECT_EQ(Below(Note(*bombs), "NoteText")->GetComponent<Text>()->text(), "No bombs here");
    // The note is a hint and not a lock: the button can still be pressed with the coins in hand.
    EXPECT_TRUE(Below(bombs->gameObject(), "BuyButton")->GetComponent<Button>()->interactable());
    EXPECT_FALSE(Note(*Perk(PerkType::Damage)).activeSelf());
}

TEST_F(ShopFeedbackTest, BombsOnALevelWithBombsSayNothingMore) {
    // The picture has to be on disk and named by the level before Launch() loads it. The other
    // pixels are cleared so that (4, 4) is the one mark on the map.
    Texture2D map(10, 10);  // one bomb, on the picture's own grid
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) map.SetPixel(x, y, Color::clear());
    map.SetPixel(4, 4, Color(1.0f, 0.0f, 0.5f, 1.0f));
    ASSERT_TRUE(map.SaveToPng(Application::assetsPath() / "textures" / "test" / "bombs_10.png"));
    SettingsAssets::Provide("levels/Test_100", {{"Texture", "test/square_10"}, {"BombTexture", "test/bombs_10"}});
    Launch();
    PerkUpgradeUI* bombs = Perk(PerkType::Bomb);
    ASSERT_TRUE(bombs);
    EXPECT_FALSE(Note(*bombs).activeSelf());
}

TEST(PurchaseGainTest, EachItemNamesWhatOneLevelChanged) {
    struct Case {
        std::string got, want;
    };
    // Perks pass the value before and after: size 0.25 to 0.5 reads as +25%. Upgrades also pass
    // the tank's fuel before and after, and the tank text comes from those: 74 to 79 is +5. The
    // coin multiplier shows its new value, x1.5, not the difference. A change that gives the
    // player nothing whole yields an empty text.
    const std::vector<Case> cases{
        {PurchaseGain::OfPerk(PerkType::Length, 3, 5), "Arm +2"},
        {PurchaseGain::OfPerk(PerkType::Fuel, 34, 39), "+5 fuel"},
        {PurchaseGain::OfPerk(PerkType::Size, 0.25f, 0.5f), "Flame +25%"},
        {PurchaseGain::OfPerk(PerkType::Bomb, 1, 2), "+1 bomb"},
        {PurchaseGain::OfPerk(PerkType::Bomb, 0, 0.5f), ""},  // half a bomb places none
        {PurchaseGain::OfPerk(PerkType::Damage, 120, 120), ""},
        {PurchaseGain::OfUpgrade(UpgradeType::CoinMultiplier, 1, 1.5f, 74, 74), "Coins x1.5"},
        {PurchaseGain::OfUpgrade(UpgradeType::MaxFuel, 0, 1, 74, 79), "Tank +5 fuel"},
        {PurchaseGain::OfUpgrade(UpgradeType::MaxFuel, 0, 0.5f, 74, 74), ""},  // no whole point yet
        {PurchaseGain::OfUpgrade(UpgradeType::Attractor, 0, 1, 74, 74), "Pull +1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
