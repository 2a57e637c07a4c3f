/*
 * Checks how JSON records turn into settings objects: defaults, field errors, pictures, references
 * between records, and the choice of class by Kind. Most tests provide a small record and inspect
 * the object together with what LogCapture collected, because a bad field is reported in the log
 * while the record still loads. The last test provides nothing and loads the shipped files
 * instead. A LogCapture has to exist before the load it is meant to watch.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/settings/FuelPerkData.h"
#include "game/settings/UpgradeData.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using nlohmann::json;

class SettingsLoadingTest : public SettingsTest {};

TEST_F(SettingsLoadingTest, FieldsLeftOutKeepTheirCreationDefaults) {
    // One field is given and the others are left out, which shows that a partial record overrides
    // just what it names.
    auto game = Record<GameSettings>("GameSettings", {{"VictoryPercentage", 0.5}});
    EXPECT_FLOAT_EQ(game->VictoryPercentage, 0.5f);
    EXPECT_FLOAT_EQ(game->RestartDelay, 3.0f);
    EXPECT_TRUE(game->LogicResetPerksOnNextLevel);
    EXPECT_EQ(game->AdsMinLevelCompletedToShowInterstitial, 1);
    EXPECT_EQ(game->AdsInterstitialLevelInterval, 3);
    EXPECT_FLOAT_EQ(game->SkinMaxRemainingCoinsForAdsPercentage, 0.3f);
    EXPECT_EQ(game->TargetFrameRate, 60);

    auto skin = Record<SkinData>("skins/Plain", json::object());
    EXPECT_EQ(skin->ID, "regular");
    EXPECT_EQ(skin->Price, 10000);
    EXPECT_TRUE(skin->ShowUnlockUI);

    auto levels = Record<LevelSettings>("LevelSettings", json::object());
    EXPECT_EQ(levels->MinimumReplayableLevel, 5);
    auto debug = Record<DebugSettings>("DebugSettings", json::object());
    EXPECT_EQ(debug->CustomFrameRate, 60);
    EXPECT_EQ(debug->CoinsToAdd, 5000);
}

// The field member is the name the log line must carry, next to the path of the record.
struct BrokenFieldCase {
    const char* label;
    json fields;
    const char* field;
};

TEST_F(SettingsLoadingTest, AWrongOrMissingValueIsLoggedWithFileAndFieldAndKeepsTheDefault) {
    // Each row breaks one field in its own way. There is no silent conversion: 59.5 is not cut to
    // 59 for a whole number, and 0 does not count as false for a switch.
    const BrokenFieldCase cases[] = {
        {"text for a number", {{"VictoryPercentage", "high"}}, "VictoryPercentage"},
        {"fraction for a whole number", {{"TargetFrameRate", 59.5}}, "TargetFrameRate"},
        {"number for a switch", {{"AdsEnabled", 0}}, "AdsEnabled"},
        {"unknown member name", {{"EnabledPerkTypes", {"Fuel", "Speed"}}}, "EnabledPerkTypes"},
        {"record that does not exist", {{"WeaponDatas", {"weapons/Nowhere"}}}, "WeaponDatas"},
        {"missing texture", {{"BombTexture", "sprites/no_such_picture"}}, "BombTexture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SettingsAssets::Clear();
        LogCapture log;
        auto game = Record<GameSettings>("GameSettings", c.fields);
        // A bad field must not cost the whole record, so the load still has to return an object.
        ASSERT_TRUE(game);
        EXPECT_TRUE(log.ContainsSubstring(std::string("settings/GameSettings.json: field '") + c.field + "'"))
            << testing::PrintToString(log.messages());
    }
    SettingsAssets::Clear();
    auto game = Record<GameSettings>("GameSettings", {{"VictoryPercentage", "high"}, {"EnabledPerkTypes", {"Fuel", "Speed"}}});
    EXPECT_FLOAT_EQ(game->VictoryPercentage, 0.99f);
    EXPECT_EQ(game->AvailablePerks().size(), 0u);  // no perk records, but Fuel kept as the one enabled type
}

TEST_F(SettingsLoadingTest, ARecordNamingAMissingPictureLoadsWithoutIt) {
    LogCapture log;
    auto skin = Record<SkinData>("skins/Broken", {{"Kind", "BlowtorchSkinData"}, {"ArmSprite", "sprites/arms/nope"},
                                                  {"JointSprite", "sprites/arms/arm_joint_regular"}});
    ASSERT_TRUE(skin);
    // Only the sprite that names the missing picture stays null; the joint, whose picture exists,
    // is loaded as usual.
    EXPECT_EQ(skin->ArmSprite, nullptr);
    EXPECT_NE(skin->JointSprite, nullptr);
    EXPECT_TRUE(log.ContainsSubstring("settings/skins/Broken.json: field 'ArmSprite' names a missing texture 'sprites/arms/nope'"));
}

TEST_F(SettingsLoadingTest, APictureCanBePartOfASharedTextureAndAPartOutsideItIsLogged) {
    LogCapture log;
    // Rect is x, y, width, height in pixels of a 512 x 64 texture. The joint starts at 448 and
    // ends exactly at 512, which still fits; SpriteUI starts at 480 and would end at 544, so it is
    // refused. SpriteProgressUI gives a texture in object form without a Rect, which is an error
    // and not a request for the whole picture.
    auto skin = Record<SkinData>("skins/Atlas", {{"ArmSprite", {{"Texture", "sprites/glyphs"}, {"Rect", {64, 0, 64, 64}}}},
                                                 {"JointSprite", {{"Texture", "sprites/glyphs"}, {"Rect", {448, 0, 64, 64}}}},
                                                 {"SpriteUI", {{"Texture", "sprites/glyphs"}, {"Rect", {480, 0, 64, 64}}}},
                                                 {"SpriteProgressUI", {{"Texture", "sprites/glyphs"}}}});
    ASSERT_TRUE(skin->ArmSprite && skin->JointSprite);
    EXPECT_EQ(skin->ArmSprite->texture(), skin->JointSprite->texture()) << "one texture, so they draw together";
    EXPECT_EQ(skin->ArmSprite->rect().x, 64.0f);
    // 64 pixels become 0.64 units, that is 100 pixels to a unit.
    EXPECT_EQ(skin->ArmSprite->size(), glm::vec2(0.64f, 0.64f));
    // Two parts of one texture need names of their own, since the texture alone would not tell
    // them apart.
    EXPECT_NE(skin->ArmSprite->name(), skin->JointSprite->name());
    EXPECT_EQ(skin->SpriteUI, nullptr);
    EXPECT_TRUE(log.ContainsSubstring("field 'SpriteUI' has a \"Rect\" outside its 512 x 64 texture"));
    EXPECT_EQ(skin->SpriteProgressUI, nullptr);
    EXPECT_TRUE(log.ContainsSubstring("field 'SpriteProgressUI' needs \"Rect\""));
}

TEST_F(SettingsLoadingTest, RecordsReferToEachOtherByFileNameAndAreShared) {
    Record<SkinData>("skins/Shared", {{"ID", "shared"}});
    auto a = Record<WeaponData>("weapons/A", {{"ID", "a"}, {"SkinDatas", {"skins/Shared"}}});
    auto b = Record<WeaponData>("weapons/B", {{"ID", "b"}, {"SkinDatas", {"skins/Shared"}}});
    // Compares pointers, not contents: two weapons loaded separately must hold the very same skin
    // object.
    EXPECT_EQ(a->SkinDatas.at(0), b->SkinDatas.at(0));
    EXPECT_EQ(a->SkinDatas[0]->assetName(), "skins/Shared");
}

TEST_F(SettingsLoadingTest, KindChoosesTheRecordClass) {
    auto fuel = Record<PerkData>("perks/F", {{"Kind", "FuelPerkData"}, {"PerkType", "Fuel"}});
    // PerkType does not influence the class. Without a Kind even a Fuel perk is a plain PerkData
    // and lacks the behaviour of FuelPerkData.
    auto plain = Record<PerkData>("perks/P", {{"PerkType", "Fuel"}});
    EXPECT_TRUE(std::dynamic_pointer_cast<const FuelPerkData>(fuel));
    EXPECT_FALSE(std::dynamic_pointer_cast<const FuelPerkData>(plain));

    LogCapture log;
    // WeaponData is a known Kind but not a PerkData, while Banana is no Kind at all. Both give
    // nullptr, each with its own message. Unlike a bad field, a bad Kind loses the whole record.
    EXPECT_EQ(Record<PerkData>("perks/Wrong", {{"Kind", "WeaponData"}}), nullptr);
    EXPECT_EQ(Record<PerkData>("perks/Unknown", {{"Kind", "Banana"}}), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("settings/perks/Wrong.json is not a PerkData"));
    EXPECT_TRUE(log.ContainsSubstring("settings/perks/Unknown.json: unknown Kind 'Banana'"));
}

TEST_F(SettingsLoadingTest, TheShippedContentLoadsCleanAndIsComplete) {
    LogCapture log;
    auto game = SettingsAssets::Load<GameSettings>("GameSettings");
    auto levels = SettingsAssets::Load<LevelSettings>("LevelSettings");
    auto debug = SettingsAssets::Load<DebugSettings>("DebugSettings");
    ASSERT_TRUE(game && levels && debug);
    // Info lines are allowed; a warning or an error from any of the three loads fails here, with
    // its text shown.
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.message;

    for (PerkType type : kAllPerkTypes) {
        int records = 0;
        // The comparison adds 1 for each match, so a type with no record and a type listed twice
        // both fail.
        for (const auto& perk : game->AvailablePerks()) records += perk->PerkType == type;
        EXPECT_EQ(records, 1) << PerkTypeName(type);
    }
    // The shipped Fuel record has to set its Kind, or its top level would not grow with the
    // MaxFuel upgrade.
    EXPECT_TRUE(std::dynamic_pointer_cast<const FuelPerkData>(game->GetPerkData(PerkType::Fuel)));
    for (UpgradeType type : kAllUpgradeTypes) EXPECT_TRUE(game->GetUpgradeData(type)) << UpgradeTypeName(type);

    ASSERT_GE(game->WeaponDatas.size(), 2u);
    bool blowtorch = false, wheel = false;
    for (const auto& weapon : game->WeaponDatas) {
        EXPECT_GE(weapon->SkinDatas.size(), 2u) << weapon->ID;
        for (const auto& skin : weapon->SkinDatas) {
            // The flags gather over all weapons: it is enough that each of the two skin classes
            // occurs somewhere.
            blowtorch |= std::dynamic_pointer_cast<const BlowtorchSkinData>(skin) != nullptr;
            wheel |= std::dynamic_pointer_cast<const WheelOfFireSkinData>(skin) != nullptr;
        }
    }
    EXPECT_TRUE(blowtorch && wheel);

    ASSERT_GE(levels->Levels.size(), 3u);
    for (const auto& level : levels->Levels) {
        ASSERT_TRUE(level->Texture) << level->assetName();
        // A non-null texture is not proof enough, as a texture object can itself be marked
        // missing.
        EXPECT_FALSE(level->Texture->isMissing()) << level->assetName();
    }
}

}  // namespace
