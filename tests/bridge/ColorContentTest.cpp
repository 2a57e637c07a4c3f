/*
 * Classifies the pixels of the shipped level pictures with the shipped colour settings and
 * compares the result with a hand-written list of what each picture shows. The fixture loads the
 * settings, Shares turns a picture into a fraction per colour class, and Ranked orders those
 * fractions from largest to smallest. One test checks the catalogue itself, the other checks the
 * pictures against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "bridge/DrawItBridgeColorUtils.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/settings/LevelData.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsAssets.h"

namespace {

using T = NormalizedColorType;

// The shipped colour catalogue against the shipped level pictures: what a player gathers from
// each level is what they would call its colours.
class ColorContentTest : public ::testing::Test {
protected:
    // The path has to be set before the load, and the cache cleared first, so that the settings
    // come from the shipped assets and not from what an earlier test left behind.
    ColorContentTest() {
        Debug::SetConsoleEnabled(false);
        Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
        SettingsAssets::Clear();
        settings = SettingsAssets::Load<DrawItBridgeSettings>("DrawItBridgeSettings");
    }
    ~ColorContentTest() override { SettingsAssets::Clear(); }

    // Share of the picture's opaque pixels per class.
    std::map<T, float> Shares(const Texture2D& picture) const {
        const auto colors = settings->AvailableNormalizedColors();
        std::map<T, float> shares;
        int opaque = 0;
        for (const Color& pixel : picture.GetPixels()) {
            // Transparent pixels are left out of both the counts and the divisor, so the shares of
            // a picture add up to about 1 whatever its empty margin.
            if (pixel.a <= 0.0f) continue;
            ++opaque;
            shares[DrawItBridgeColorUtils::GetNormalizedColorType(pixel, colors)] += 1.0f;
        }
        // The floor of 1 keeps the divisor nonzero for a picture without opaque pixels; such a
        // picture gives an empty map.
        for (auto& [type, share] : shares) share /= static_cast<float>(std::max(1, opaque));
        return shares;
    }
    // Equal shares keep the map's order, which is the order of the enum values, so the ranking
    // does not vary from run to run.
    static std::vector<T> Ranked(const std::map<T, float>& shares) {
        std::vector<std::pair<T, float>> sorted(shares.begin(), shares.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second > b.second; });
        std::vector<T> ranked;
        for (auto& [type, share] : sorted) ranked.push_back(type);
        return ranked;
    }
    // Lists the classes largest first as percentages with one decimal, so a share of 0.125 is
    // printed as about 12.5%. The text goes to the console for each level and into the failure
    // messages.
    static std::string Describe(const std::map<T, float>& shares) {
        std::ostringstream text;
        for (T type : Ranked(shares))
            text << ' ' << NormalizedColorTypeName(type) << ' ' << std::fixed << std::setprecision(1)
                 << 100.0f * shares.at(type) << '%';
        return text.str();
    }

    std::shared_ptr<const DrawItBridgeSettings> settings;
};

// The count alone would not prove that each colour is enabled, since a repeated entry could hide a
// missing one. The loop settles it: a display colour can only classify as its own type if that
// type is among the enabled records.
TEST_F(ColorContentTest, EveryColourHasOneRecordWithItsOwnGlyphAndItsDisplayColourClassifiesAsItself) {
    ASSERT_TRUE(settings);
    const auto enabled = settings->AvailableNormalizedColors();
    EXPECT_EQ(enabled.size(), kAllNormalizedColorTypes.size());
    std::set<std::string> glyphs;
    for (T type : kAllNormalizedColorTypes) {
        const auto data = settings->GetNormalizedColorData(type);
        ASSERT_TRUE(data) << NormalizedColorTypeName(type);
        ASSERT_TRUE(data->Glyph()) << NormalizedColorTypeName(type) << " has no glyph";
        glyphs.insert(data->Glyph()->name());
        // DrawIt pictures are painted in the display colours alone.
        EXPECT_EQ(DrawItBridgeColorUtils::GetNormalizedColorType(data->GetColor(), enabled), type)
            << NormalizedColorTypeName(type);
    }
    // The set drops repeated names, so two records with the same glyph name make it smaller than
    // the number of types.
    EXPECT_EQ(glyphs.size(), kAllNormalizedColorTypes.size()) << "two colours share a glyph";
}

TEST_F(ColorContentTest, EachLevelGathersTheColoursAPlayerSeesInIt) {
    ASSERT_TRUE(settings);
    const auto levels = SettingsAssets::Load<LevelSettings>("LevelSettings");
    ASSERT_TRUE(levels);
    std::map<std::string, std::map<T, float>> byLevel;
    for (const auto& level : levels->Levels) {
        ASSERT_TRUE(level && level->Texture);
        // Keyed by asset name, the same string the expectations below use, so a renamed level
        // fails the lookup there.
        byLevel[level->assetName()] = Shares(*level->Texture);
        std::cout << level->assetName() << ':' << Describe(byLevel[level->assetName()]) << '\n';
    }
    // The classes in first must head the ranking in exactly that order, while those in present may
    // stand anywhere. For Level_06 yellow must be the largest class and orange the second.
    struct Expectation {
        const char* level;
        std::vector<T> first;  // the largest classes, in order
        std::vector<T> present;
    };
    const Expectation expected[] = {
        {"levels/Level_01", {T::RED}, {T::BLACK, T::GREEN, T::WHITE}},  // a red apple, outline, leaf, shine
        {"levels/Level_02", {T::RED}, {T::BLACK}},                      // a heart, its pink shine red too
        {"levels/Level_03", {T::ORANGE}, {T::WHITE}},                    // a goldfish and its eye
        {"levels/Level_06", {T::YELLOW, T::ORANGE}, {}},                 // the sun
        {"levels/Level_07", {T::BLUE}, {T::YELLOW}},                     // a blue car, its lights
        {"levels/Level_10", {T::GREEN}, {T::RED}},                       // an apple tree
        {"levels/Level_13", {T::VIOLET}, {T::ORANGE, T::GREEN}},         // violet flowers in a clay pot
        {"levels/Level_16", {T::BLACK, T::WHITE}, {T::ORANGE}},          // a penguin, its beak and feet
        {"levels/Level_17", {T::RED}, {T::GREEN}},                       // watermelon, its rind
    };
    for (const Expectation& e : expected) {
        ASSERT_TRUE(byLevel.contains(e.level)) << e.level;
        const auto& shares = byLevel[e.level];
        const auto ranked = Ranked(shares);
        // Guards the iterator range below, which would run past the end if the picture had fewer
        // classes than expected.
        ASSERT_GE(ranked.size(), e.first.size());
        EXPECT_EQ(std::vector<T>(ranked.begin(), ranked.begin() + static_cast<long>(e.first.size())), e.first)
            << e.level << ':' << Describe(shares);
        // A class counts as present above 1% of the opaque pixels, so in a picture with 1000 of
        // them, 10 are too few and 11 are enough. A class missing from the map counts as 0.
        for (T type : e.present)
            EXPECT_GT(shares.contains(type) ? shares.at(type) : 0.0f, 0.01f)
                << e.level << " gathers too little " << NormalizedColorTypeName(type) << ':' << Describe(shares);
    }
}

}  // namespace
