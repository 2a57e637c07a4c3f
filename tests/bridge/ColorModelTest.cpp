/*
 * Checks the colour settings and the nearest-colour classifier on small records made in memory,
 * without a scene. ColorRecord registers one record, Settings registers a fixed catalogue of four
 * and a settings asset that refers to them by name, and Classify runs the classifier over the
 * enabled ones. The remaining tests cover the settings' fixed and stored numbers and the equality
 * and hash that let records serve as map keys.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "bridge/DrawItBridgeColorUtils.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "engine/core/Debug.h"
#include "game/settings/SettingsAssets.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using T = NormalizedColorType;

class ColorModelTest : public ::testing::Test {
protected:
    ColorModelTest() {
        Debug::SetConsoleEnabled(false);
        // Records are registered under fixed names in a shared cache, so it is cleared before and
        // after each test to keep them from leaking into another one.
        SettingsAssets::Clear();
    }
    ~ColorModelTest() override { SettingsAssets::Clear(); }

    // A record named after its type, with these source colours.
    static std::shared_ptr<const NormalizedColorData> ColorRecord(T type, nlohmann::json sources,
                                                                  const std::string& suffix = "") {
        // The suffix allows a second record of the same type under its own name; RED with "_dark"
        // becomes colors/Test_RED_dark.
        const std::string name = std::string("colors/Test_") + NormalizedColorTypeName(type) + suffix;
        return Record<NormalizedColorData>(name, {{"NormalizedColorType", NormalizedColorTypeName(type)},
                                                  {"SourceColors", std::move(sources)}});
    }
    // Settings over a catalogue of red, orange, blue and a source-less green.
    static std::shared_ptr<const DrawItBridgeSettings> Settings(nlohmann::json enabled, nlohmann::json more = {}) {
        // The four records must exist before the settings are made, since the settings name them.
        // There is none for VIOLET, which the tests use as the type without a record.
        ColorRecord(T::RED, {"#ff0000"});
        ColorRecord(T::ORANGE, {"#ff8000"});
        ColorRecord(T::BLUE, {"#0000ff", "#00ffff"});
        ColorRecord(T::GREEN, nlohmann::json::array());
        nlohmann::json json = {{"NormalizedColorDatas", {"colors/Test_RED", "colors/Test_ORANGE", "colors/Test_BLUE",
                                                         "colors/Test_GREEN"}},
                               {"EnabledNormalizedColorTypes", std::move(enabled)}};
        // The default argument is a null value, not an object, and is skipped. Otherwise its keys
        // are added and replace those of the same name.
        if (more.is_object()) json.update(more);
        return Record<DrawItBridgeSettings>("DrawItBridgeSettings", json);
    }
    static T Classify(const DrawItBridgeSettings& settings, Color color) {
        return DrawItBridgeColorUtils::GetNormalizedColorType(color, settings.AvailableNormalizedColors());
    }
};

TEST_F(ColorModelTest, EveryColourGoesToTheNearestSourceColourOfTheEnabledRecordsAndTiesToTheEarlierOne) {
    struct Case {
        nlohmann::json enabled;
        Color color;
        T expected;
        const char* why;
    };
    // Parsed from the record's own hex string, because 0x80 is 128/255, about 0.502 and not 0.5.
    // Half of the parsed value, about 0.251, is equally far from red and orange; a plain 0.25
    // would lie nearer red and there would be no tie.
    Color orange;
    ASSERT_TRUE(Color::TryParseHex("#ff8000", orange));
    const Color betweenRedAndOrange(1.0f, orange.g * 0.5f, 0.0f, 1.0f);  // exactly half way
    // Distances run over red, green and blue to the nearest source of each record. Pure green has
    // a squared distance of 2 to #ff0000 and to #0000ff but 1 to #00ffff, so BLUE wins. The colour
    // (0, 0.5, 1) lies 0.5 from both blue sources.
    const Case cases[] = {
        {{"RED", "ORANGE"}, betweenRedAndOrange, T::RED, "a tie goes to the colour enabled first"},
        {{"ORANGE", "RED"}, betweenRedAndOrange, T::ORANGE, "a tie goes to the colour enabled first"},
        {{"RED", "BLUE"}, {0.0f, 0.5f, 1.0f, 1.0f}, T::BLUE, "a tie between two sources of one record"},
        {{"RED", "BLUE"}, {0.1f, 0.9f, 0.9f, 1.0f}, T::BLUE, "the record's second source colour counts too"},
        {{"RED", "BLUE"}, {0.9f, 0.1f, 0.0f, 1.0f}, T::RED, "opaque"},
        {{"RED", "BLUE"}, {0.9f, 0.1f, 0.0f, 0.0f}, T::RED, "alpha takes no part"},
        {{"RED", "BLUE"}, {0.0f, 1.0f, 0.0f, 1.0f}, T::BLUE, "no threshold: pure green is still classified"},
        {{"RED"}, {1.0f, 0.5f, 0.0f, 1.0f}, T::RED, "nearer a disabled colour, still an enabled one"},
        {{"GREEN"}, {0.0f, 1.0f, 0.0f, 1.0f}, T::WHITE, "records without source colours give WHITE"},
        {nlohmann::json::array(), {1.0f, 0.0f, 0.0f, 1.0f}, T::WHITE, "nothing enabled gives WHITE"},
        {{"VIOLET", "BLUE"}, {0.6f, 0.0f, 0.9f, 1.0f}, T::BLUE, "an enabled colour without a record is left out"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since the order of the enabled list decides the ties.
        const auto settings = Settings(c.enabled);
        EXPECT_EQ(Classify(*settings, c.color), c.expected) << c.why << " (enabled " << c.enabled.dump() << ")";
    }
}

TEST_F(ColorModelTest, AvailableColoursFollowTheEnabledOrderWithRepeatsAndWithoutMissingRecords) {
    const auto settings = Settings({"BLUE", "VIOLET", "RED", "BLUE"});
    std::vector<T> types;
    for (const auto& data : settings->AvailableNormalizedColors()) types.push_back(data->GetNormalizedColorType());
    // VIOLET drops out for want of a record, while the second BLUE stays: four enabled names give
    // three records.
    EXPECT_EQ(types, (std::vector<T>{T::BLUE, T::RED, T::BLUE}));
    // The whole catalogue answers, enabled or not; a type without a record is an error.
    ASSERT_TRUE(settings->GetNormalizedColorData(T::ORANGE));
    EXPECT_EQ(settings->GetNormalizedColorData(T::ORANGE)->GetNormalizedColorType(), T::ORANGE);
    // Capturing starts after the valid lookups, just before the one that is expected to fail and
    // log.
    LogCapture log;
    EXPECT_FALSE(settings->GetNormalizedColorData(T::VIOLET));
    EXPECT_TRUE(log.ContainsSubstring("no colour record of type VIOLET"));
}

TEST_F(ColorModelTest, TheGalleryAndInterstitialNumbersAreFixedWhateverTheFileStores) {
    // The stored values all differ from the expected ones, so a number read from the file would
    // show up at once.
    const auto stored = Settings({"RED"}, {{"GalleryButtonAnimationDuration", 3.0},
                                           {"GalleryButtonAnimationOffset", 1.1},
                                           {"GalleryButtonBalloonAnimationDuration", 9.0},
                                           {"GalleryButtonBalloonAnimationOffset", 7.0},
                                           {"InterstitialInterval", 5.0},
                                           {"MaxColorStorage", 12}});
    // The second settings object is default-constructed and has read no file, so both must give
    // the same fixed numbers.
    for (const auto& settings : {stored, std::make_shared<const DrawItBridgeSettings>()}) {
        EXPECT_FLOAT_EQ(settings->GalleryButtonAnimationDuration(), 0.5f);
        EXPECT_FLOAT_EQ(settings->GalleryButtonAnimationOffset(), 0.1f);
        EXPECT_FLOAT_EQ(settings->GalleryButtonBalloonAnimationDuration(), 0.5f);
        EXPECT_FLOAT_EQ(settings->GalleryButtonBalloonAnimationOffset(), 40.0f);
        EXPECT_FLOAT_EQ(settings->InterstitialInterval(), 30.0f);
    }
    EXPECT_EQ(stored->MaxColorStorage(), 12) << "the other numbers are the file's";
}

TEST_F(ColorModelTest, ACapacityBelowOneIsLoggedAndTheDefaultKept) {
    LogCapture log;
    // Zero is the largest value that is refused. The capacity then stays at the default of 30
    // instead of becoming 0, which would be useless as a divisor for the fill.
    const auto settings = Settings({"RED"}, {{"MaxColorStorage", 0}});
    EXPECT_EQ(settings->MaxColorStorage(), 30);
    EXPECT_TRUE(log.ContainsSubstring("'MaxColorStorage' must be at least 1"));
}

TEST_F(ColorModelTest, RecordsAreTheSameKeyExactlyWhenTheyAreLiveRecordsOfOneType) {
    const auto red = ColorRecord(T::RED, {"#ff0000"});
    const auto otherRed = ColorRecord(T::RED, {"#c00000"}, "_dark");
    const auto blue = ColorRecord(T::BLUE, {"#0000ff"});
    // Two separate objects, so the equality below comes from their type and not from a shared
    // address.
    ASSERT_NE(red, otherRed);
    EXPECT_TRUE(red->Equals(otherRed.get()));
    EXPECT_EQ(red->GetHashCode(), otherRed->GetHashCode());
    // The hash depends on the type's name alone, which gives equal records equal hashes, as an
    // unordered map requires.
    EXPECT_EQ(red->GetHashCode(), std::hash<std::string_view>{}("RED"));
    EXPECT_FALSE(red->Equals(blue.get()));
    EXPECT_FALSE(red->Equals(static_cast<const SettingsAsset*>(nullptr)));
    const auto settings = std::make_shared<const DrawItBridgeSettings>();
    EXPECT_FALSE(red->Equals(settings.get())) << "another kind of asset";

    // With these two functors the map compares records by type, where plain shared pointers would
    // be compared by address and give three entries. Here both reds share one entry with the count
    // 2, and blue has its own.
    std::unordered_map<std::shared_ptr<const NormalizedColorData>, int, NormalizedColorData::KeyHash,
                       NormalizedColorData::KeyEqual>
        counts;
    ++counts[red];
    ++counts[otherRed];
    ++counts[blue];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[red], 2);

    // A record that is gone is never equal, though it had the same type.
    auto doomed = std::make_shared<NormalizedColorData>(*otherRed);
    // A weak handle does not keep the record alive. The reset below drops its only owner, so the
    // handle expires and the same comparison turns from true to false.
    std::weak_ptr<const SettingsAsset> handle = doomed;
    EXPECT_TRUE(red->Equals(handle));
    doomed.reset();
    EXPECT_FALSE(red->Equals(handle));
}

}  // namespace
