/*
 * Drives the colour containers in the running melting scene: a caught drop is classified, a visual
 * drop falls onto the matching container, and the stored quantity rises when it lands. Most tests
 * place drops straight into the converter with Catch, run frames through UntilLanded, then compare
 * the store, the fill height and the drops still visible. One test melts a real pixel instead.
 * Anything that prepares the store or the settings happens before Launch, because the containers
 * take up their state as the scene starts.
 */
#include <gtest/gtest.h>

#include "app/templates/PlayLayers.h"
#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeColorContainer.h"
#include "bridge/DrawItBridgeResourceConverter.h"
#include "bridge/NormalizedColorData.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/MainTargetGenerator.h"
#include "game/play/Tags.h"
#include "tests/game/play/FluidTestSupport.h"

namespace {

using T = NormalizedColorType;
using Store = DrawItBridgeCacheManager;
// Also used to paint the test picture, so the melted pixel and the drops placed by hand have the
// same source colour.
const Color kRed(0.91f, 0.19f, 0.23f, 1.0f);

// The real melting scene with its row of colour containers, fed by drops dropped straight into
// the coin converter.
class ColorGatheringSceneTest : public FluidSceneTest {
protected:
    DrawItBridgeResourceConverter& Bridge() const {
        return *ActiveScene().FindObjectOfType<DrawItBridgeResourceConverter>();
    }
    // The pointers belong to the current scene's row. After the scene is reloaded they must be
    // fetched again.
    std::vector<DrawItBridgeColorContainer*> Containers() const {
        std::vector<DrawItBridgeColorContainer*> containers;
        for (const auto& container : Bridge().ColorContainers()) containers.push_back(container.get());
        return containers;
    }
    // The fill's vertical scale is the stored quantity divided by the capacity, so 29 of 30 units
    // give about 0.967.
    static float Fill(const DrawItBridgeColorContainer& container) {
        return container.transform().Find("Fill")->localScale().y;
    }
    // How far the landing surface sits below the top of the fill: 0 when it rides with it.
    static float LandingBelowFill(const DrawItBridgeColorContainer& container) {
        const Transform& top = *container.transform().Find("Fill")->Find("TopOfFill");
        const auto* landing = container.transform().Find("DropCollider")->gameObject().GetComponent<BoxCollider2D>();
        return top.position().y - landing->bounds().max().y;
    }
    // Takes a snapshot by tag. Landed drops disappear from the scene, so the list has to be
    // fetched again after frames have run.
    std::vector<SpriteRenderer*> VisualDrops() const {
        std::vector<SpriteRenderer*> drops;
        for (SpriteRenderer* renderer : ActiveScene().FindObjectsOfType<SpriteRenderer>())
            if (renderer->gameObject().CompareTag(Tags::DROP)) drops.push_back(renderer);
        return drops;
    }
    // A drop of a pixel of this colour, inside the converter's trigger: caught at the next step.
    void Catch(Color pixel) {
        const Bounds bounds = Converter().GetComponent<BoxCollider2D>()->bounds();
        Drop({bounds.center.x, bounds.center.y, 0.0f}, pixel);
    }
    // Runs until every visual drop has landed (or two seconds have passed).
    void UntilLanded() {
        // The drop must first be caught and its visual drop spawned. Without these frames the loop
        // would find no visual drop yet and end at once, before anything had landed.
        Frames(2);
        for (int i = 0; i < 100 && !VisualDrops().empty(); ++i) Frames(1);
        ASSERT_TRUE(VisualDrops().empty()) << "a visual drop never landed";
    }
};

TEST_F(ColorGatheringSceneTest, AFirstRunShowsARowOfEmptyContainersWithTheirGlyphsOnALayerOfTheirOwn) {
    Launch();
    const auto containers = Containers();
    const std::vector<T> order = {T::RED, T::ORANGE, T::YELLOW, T::GREEN, T::BLUE, T::VIOLET, T::WHITE, T::BLACK};
    ASSERT_EQ(containers.size(), order.size());
    for (size_t i = 0; i < containers.size(); ++i) {
        const DrawItBridgeColorContainer& container = *containers[i];
        EXPECT_EQ(container.ColorData()->GetNormalizedColorType(), order[i]);
        EXPECT_FLOAT_EQ(Fill(container), 0.0f);
        EXPECT_NEAR(LandingBelowFill(container), 0.0f, 1e-3f);
        const auto* glyph = container.transform().Find("Glyph")->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_TRUE(glyph->sprite());
        EXPECT_EQ(glyph->sprite()->name(), container.ColorData()->Glyph()->name());
        if (i > 0) {
            // Neighbours stand 1.2 units apart in the order of the list, so the eighth container
            // is 8.4 units from the first.
            EXPECT_NEAR(container.transform().localPosition().x - containers[i - 1]->transform().localPosition().x,
                        1.2f, 1e-5f);
        }
        EXPECT_EQ(container.gameObject().layer(), PlayLayers::ColorContainer);
    }
    // The fluid never rests on a container; colour drops touch nothing but the containers.
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_EQ(Physics2D::LayersCollide(PlayLayers::ColorContainer, layer), layer == PlayLayers::ColorDrop)
            << "layer " << layer;
        EXPECT_EQ(Physics2D::LayersCollide(PlayLayers::ColorDrop, layer), layer == PlayLayers::ColorContainer)
            << "layer " << layer;
    }
}

TEST_F(ColorGatheringSceneTest, ADropFillsTheLastFreeUnitAndTheNextOfThatColourIsOnlyDestroyed) {
    // Stored before the launch so that the row starts with one free unit. It also precedes the
    // subscription below, which keeps it out of the count of writes.
    Store::IncreaseColorQuantity(T::RED, 29);
    Launch();
    DrawItBridgeColorContainer& red = *Containers()[0];
    EXPECT_NEAR(Fill(red), 29.0f / 30.0f, 1e-5f);
    StartWithoutFlames();
    int writes = 0;
    // The callback holds a reference to the local counter, so the subscription is disposed of
    // before the test returns.
    auto observer = Store::ColorChangedSubject().Subscribe([&](const T&) { ++writes; });

    Catch(kRed);
    Frames(2);
    EXPECT_EQ(VisualDrops().size(), 1u) << "the unit counts only when its drop lands";
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 29);
    UntilLanded();
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 30);
    // The lower bound allows for a fill that has not started to grow yet; the upper one shows that
    // it has not jumped to full.
    EXPECT_GT(Fill(red), 29.0f / 30.0f - 1e-5f);
    EXPECT_LT(Fill(red), 1.0f) << "the fill grows over a moment";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Fill(red), 1.0f);
    EXPECT_NEAR(LandingBelowFill(red), 0.0f, 1e-3f);

    // A full colour still gets its visual drop, and the drop still lands and vanishes; only the
    // quantity stays at 30.
    Catch(kRed);
    Frames(2);
    EXPECT_EQ(VisualDrops().size(), 1u);
    UntilLanded();
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 30);
    EXPECT_EQ(writes, 1) << "a full colour is not written again";
    observer->Dispose();
}

TEST_F(ColorGatheringSceneTest, ABurstOfDropsFallsThroughEachOtherAndEveryOneLands) {
    Launch();
    StartWithoutFlames();
    // All 25 drops are placed at the same point before any frame runs. If visual drops collided
    // with each other, they would push apart or pile up instead of falling onto the container.
    for (int i = 0; i < 25; ++i) Catch(kRed);
    Frames(2);
    ASSERT_EQ(VisualDrops().size(), 25u) << "all spawn at the one spawn point";
    EXPECT_EQ(VisualDrops().front()->gameObject().layer(), PlayLayers::ColorDrop);
    UntilLanded();
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 25);
}

TEST_F(ColorGatheringSceneTest, AColourListedTwiceGetsItsDropsFromTheLaterContainer) {
    // Red stands at positions 0 and 2, so the later entry replaces the earlier one as the target
    // for red drops.
    Patch("DrawItBridgeSettings", {{"EnabledNormalizedColorTypes", {"RED", "BLUE", "RED"}}});
    Launch();
    const auto containers = Containers();
    ASSERT_EQ(containers.size(), 3u);
    StartWithoutFlames();
    Catch(kRed);
    Catch(kRed);
    Frames(2);
    const auto drops = VisualDrops();
    ASSERT_EQ(drops.size(), 2u);
    // The horizontal position tells the two red containers apart, as both have the same colour
    // type.
    for (const SpriteRenderer* drop : drops)
        EXPECT_NEAR(drop->transform().position().x, containers[2]->transform().position().x, 0.05f);
    UntilLanded();
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 2);
    Seconds(0.4f);
    // Only the container that received the drops grows, to 2/30 or about 0.067, although both
    // stand for the same stored colour.
    EXPECT_NEAR(Fill(*containers[2]), 2.0f / 30.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Fill(*containers[0]), 0.0f);
}

TEST_F(ColorGatheringSceneTest, LeavingTheSceneWithDropsInFlightLosesExactlyThoseUnits) {
    Launch();
    StartWithoutFlames();
    for (int i = 0; i < 3; ++i) Catch(kRed);
    // These three land and are stored before the next two are caught, so the expected total
    // separates landed units from lost ones.
    UntilLanded();
    ASSERT_EQ(Store::GetColorQuantity(T::RED), 3);
    Catch(kRed);
    Catch(kRed);
    // One frame is enough to spawn the visual drops but too short for them to land.
    Frames(1);
    ASSERT_EQ(VisualDrops().size(), 2u);
    Game()->RetryLevel();
    Frames(1);
    WaitForMenu();
    // Leaves time for a late landing to show up, which would raise the quantity above 3.
    Seconds(2.0f);
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 3);
    EXPECT_NEAR(Fill(*Containers()[0]), 3.0f / 30.0f, 1e-5f) << "the new row shows what was stored";
}

// Heating changes the colour a pixel shows, but the gathered colour must come from the picture.
// The heat colour is yellow, so a drop that took the glowing colour would be counted as yellow or
// orange, and both must stay at 0.
TEST_F(ColorGatheringSceneTest, ADropMeltedFromAFullyHeatedRedPixelIsGatheredAsRed) {
    Texture2D picture(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) picture.SetPixel(x, y, kRed);
    picture.SaveToPng(Application::assetsPath() / "textures" / "test" / "red_6.png");
    SettingsAssets::Provide("levels/Test_100", {{"Texture", "test/red_6"}});
    const Color heat(1.0f, 0.84f, 0.16f, 1.0f);  // a yellow heat colour
    Patch("GameSettings", {{"TargetHeatColor", heat.ToHex()}, {"TargetChangeColorByHeat", true}});
    Launch();
    StartWithoutFlames();
    // Heats the pixel to just short of melting, so its glowing colour can still be read; the
    // further 1.0 below melts it.
    Main()->TakeDamage(2, 2, 99.9f);
    const Color hot = Main()->CurrentColor(2, 2);
    // The green channel is 0.19 in the picture and 0.84 in the heat colour, so the pixel must show
    // more than about 0.515, the midpoint.
    EXPECT_LT(std::abs(hot.g - heat.g), std::abs(hot.g - kRed.g)) << "the pixel glows in the heat colour";
    Main()->TakeDamage(2, 2, 1.0f);
    // Stops at the first stored red unit, or gives up after 400 frames and lets the next check
    // fail.
    for (int i = 0; i < 400 && Store::GetColorQuantity(T::RED) == 0; ++i) Frames(1);
    EXPECT_EQ(Store::GetColorQuantity(T::RED), 1);
    EXPECT_EQ(Store::GetColorQuantity(T::YELLOW), 0);
    EXPECT_EQ(Store::GetColorQuantity(T::ORANGE), 0);
}

TEST_F(ColorGatheringSceneTest, WithNoSourceColoursAndWhiteNotEnabledACaughtDropIsLoggedAndSpawnsNothing) {
    // Records without source colours cannot match a pixel, so the classifier falls back to WHITE,
    // and this row has no white container to receive the drop.
    SettingsAssets::Provide("colors/Test_Red", {{"NormalizedColorType", "RED"}});
    SettingsAssets::Provide("colors/Test_Blue", {{"NormalizedColorType", "BLUE"}});
    Patch("DrawItBridgeSettings", {{"NormalizedColorDatas", {"colors/Test_Red", "colors/Test_Blue"}},
                                   {"EnabledNormalizedColorTypes", {"RED", "BLUE"}}});
    Launch();
    StartWithoutFlames();
    LogCapture log;
    Catch(kRed);
    Frames(3);
    EXPECT_EQ(log.Count("DrawItBridgeResourceConverter - Cannot find color container for current fluid color"), 1);
    EXPECT_TRUE(VisualDrops().empty());
    for (T type : kAllNormalizedColorTypes) EXPECT_EQ(Store::GetColorQuantity(type), 0);
}

}  // namespace
