#include "drawit/ResourceContainer.h"
#include "engine/anim/Animator.h"
#include "engine/input/Joystick.h"
#include "tests/drawit/DrawItSceneFixture.h"

namespace {

class DrawItCarryingTest : public DrawItSceneTest {
protected:
    // Somewhere on the grass, clear of every area and tile.
    static glm::vec3 Aside() { return Player().transform().position() * glm::vec3(1, 1, 0) + glm::vec3(0.0f, 0.0f, -30.0f); }
    static float Movement() { return Player().GetComponent<Animator>()->GetFloat(DrawItPlayer::MOVEMENT); }
};

TEST_F(DrawItCarryingTest, WalkingCollectsFromAnAreaAndPaysOneVoxelIntoEachTileOfItsColour) {
    AddPicture({"RRB"});
    Store("RED", 30);
    Store("BLUE", 30);
    LaunchIntoPlay();
    EXPECT_EQ(Movement(), 0.0f);
    // Walk to the red area with the stick, as a player does.
    const glm::vec3 red = Area("RED").transform().position();
    for (int i = 0; i < 300 && Player().ResourcesCount() == 0; ++i) {
        const glm::vec3 gap = red - Player().transform().position();
        Joystick::SetSimulatedDirection(glm::normalize(glm::vec2(gap.x, gap.z)));
        Frames(1);
    }
    EXPECT_GT(Movement(), 0.0f);
    Joystick::SetSimulatedDirection(glm::vec2(0.0f));
    Seconds(1.0f);
    Joystick::SetSimulatedDirection(std::nullopt);
    EXPECT_EQ(Player().ResourcesCount(), 2);
    EXPECT_EQ(Area("RED").ResourcesCount(), 0);
    EXPECT_EQ(Player().StackCountText(), "2/50");
    // The red tiles are marked; the blue one is not.
    EXPECT_GT(Tile(0, 0).MarkColor().a, 0.0f);
    EXPECT_EQ(Tile(2, 0).MarkColor().a, 0.0f);
    Place(Tile(0, 0).transform().position());
    EXPECT_TRUE(Tile(0, 0).IsUnlocked());
    EXPECT_EQ(Player().StackCountText(), "1/50");
    EXPECT_EQ(DrawItBridgeCacheManager::GetColorQuantity(NormalizedColorType::RED), 29);
    // A blue tile takes nothing from a red stack.
    Place(Aside());
    Place(Tile(2, 0).transform().position());
    EXPECT_FALSE(Tile(2, 0).IsUnlocked());
    EXPECT_EQ(Player().ResourcesCount(), 1);
}

TEST_F(DrawItCarryingTest, TheStackHoldsFiftyAndSaysSoThenTakesNoMoreWhileStandingInTheArea) {
    AddPicture({"RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR"});
    Store("RED", 60);  // more than one stack can hold
    LaunchIntoPlay();
    StandIn(Area("RED"));
    for (int i = 0; i < 1000 && Player().ResourcesCount() < 49; ++i) Frames(1);
    ASSERT_EQ(Player().ResourcesCount(), 49);
    EXPECT_EQ(Player().StackCountText(), "49/50");
    Seconds(0.25f);
    EXPECT_EQ(Player().ResourcesCount(), 50);
    EXPECT_EQ(Player().StackCountText(), "包装已满");
    Seconds(2.0f);
    EXPECT_EQ(Player().ResourcesCount(), 50);
    EXPECT_EQ(Area("RED").ResourcesCount(), 10);
    // Paying one makes room, but collecting resumes only on a new entry into an area.
    Place(Tile(0, 0).transform().position());
    EXPECT_EQ(Player().StackCountText(), "49/50");
    Seconds(1.0f);
    EXPECT_EQ(Player().ResourcesCount(), 49);
    StandIn(Area("RED"));
    Seconds(1.0f);
    EXPECT_EQ(Player().ResourcesCount(), 50);
    EXPECT_EQ(Area("RED").ResourcesCount(), 9);
}

TEST_F(DrawItCarryingTest, PayingTheLastVoxelOfAColourRemovesItsMarksAndItsHint) {
    // The red tile far from the cargo row, so that its hint shows while red is carried.
    AddPicture({"R.........", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "..........", "RB........"}, 10);
    Store("RED", 1);
    Store("BLUE", 1);
    LaunchIntoPlay();
    StandIn(Area("RED"));
    Frames(3);
    ASSERT_EQ(Player().ResourcesCount(), 1);
    Place({8.0f, 0.0f, 4.0f});
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"RED"});
    EXPECT_GT(Tile(0, 9).MarkColor().a, 0.0f);
    Place(Tile(0, 0).transform().position());
    ASSERT_TRUE(Tile(0, 0).IsUnlocked());
    EXPECT_EQ(Tile(0, 9).MarkColor().a, 0.0f);
    EXPECT_EQ(Tile(0, 0).MarkColor().a, 0.0f);
    // Nothing carried: the one hint left leads to the stocked blue area.
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"BLUE"});
}

TEST_F(DrawItCarryingTest, HintsHideWithinTheirDistanceAndEqualDistancesChooseTheEarlierColour) {
    AddPicture({"RB"}, 10);  // red tile at x = -1, blue at 0, both at z = -0.5
    Store("RED", 1);
    Store("BLUE", 1);
    LaunchIntoPlay();
    const glm::vec3 red = Area("RED").transform().position(), blue = Area("BLUE").transform().position();
    // Empty stack: the two areas at the same Manhattan distance, red first in the board's order.
    Place({(red.x + blue.x) * 0.5f, 0.0f, red.z - 3.0f});
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"RED"});
    Place({blue.x - 0.5f, 0.0f, blue.z - 3.0f});
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"BLUE"});
    // Carrying red: its only tile at Manhattan distance 5 hides the hint, at 5.01 it shows.
    StandIn(Area("RED"));
    Frames(3);
    ASSERT_EQ(Player().ResourcesCount(), 1);
    Place({4.0f, 0.0f, -0.5f});
    EXPECT_TRUE(ShownHints().empty());
    Place({4.01f, 0.0f, -0.5f});
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"RED"});
}

// Mended: a delayed step of the collect loop used to go on whenever some area had set the flag.
TEST_F(DrawItCarryingTest, LeavingOneAreaForAnotherWithinTheDelayTakesOnlyFromTheNewOne) {
    AddPicture({"RRRRRRRRRR", "BBBBBBBBBB"});
    Store("RED", 10);
    Store("BLUE", 10);
    LaunchIntoPlay();
    StandIn(Area("RED"));
    Frames(2);
    ASSERT_EQ(Area("RED").ResourcesCount(), 9);
    Place(Aside());
    StandIn(Area("BLUE"));
    Frames(2);
    Seconds(1.0f);
    EXPECT_EQ(Area("RED").ResourcesCount(), 9);
    // One loop at one voxel per 0.2 s; two would have taken about eleven.
    EXPECT_LE(10 - Area("BLUE").ResourcesCount(), 7);
    EXPECT_EQ(Player().ResourcesCount(), 1 + 10 - Area("BLUE").ResourcesCount());
}

// Mended: a voxel the single-colour stack refused used to leave its area for nothing.
TEST_F(DrawItCarryingTest, InSingleColourModeAnAreaOfAnotherColourKeepsItsVoxels) {
    AddPicture({"RRB"});
    Store("RED", 1);
    Store("BLUE", 1);
    LaunchIntoPlay({{"SingleColorMode", true}});
    StandIn(Area("RED"));
    Frames(3);
    ASSERT_EQ(Player().ResourcesCount(), 1);
    Place(Aside());
    StandIn(Area("BLUE"));
    Seconds(2.0f);
    EXPECT_EQ(Area("BLUE").ResourcesCount(), 1);
    EXPECT_EQ(Player().ResourcesCount(), 1);
    EXPECT_EQ(State(), DrawItGameState::Game);
}

}  // namespace
