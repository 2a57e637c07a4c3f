/*
 * Checks the player's side of the scene: how the stick moves the aim point, how the jointed arm
 * and weapon follow, how fuel runs out, and how perks and skins change the weapon's look. Tests
 * patch settings or perks first, since the arm and player are built from them at launch, then hold
 * the stick for a known time and measure. Changes made in a running scene, such as a rebuild or a
 * new skin, need a frame or two before the result can be read, because old objects are destroyed
 * late and new parts start later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/templates/WeaponTemplates.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/CacheManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Blowtorch.h"
#include "game/play/WheelOfFire.h"
#include "game/settings/SkinData.h"
#include "game/play/Gun.h"
#include "game/play/IKJoint.h"
#include "game/play/IKManager.h"
#include "tests/game/play/PlaySceneFixture.h"

namespace {

class PlayerTest : public PlaySceneTest {
protected:
    void LaunchAndPlay() {
        LaunchWithPicture(8, 8);
        Game()->StartLevel();
    }
    IKManager* Arm() const { return ActiveScene().FindObjectOfType<IKManager>(); }
    // Walks the chain from the root through each child, so the first entry is the base of the arm
    // and the last is the joint that carries the weapon.
    std::vector<IKJoint*> Joints() const {
        std::vector<IKJoint*> joints;
        for (IKJoint* j = Arm()->RootJoint(); j; j = j->GetChild()) joints.push_back(j);
        return joints;
    }
};

TEST_F(PlayerTest, TheAimPointStepsTwiceAsFastLeftwardAsRightward) {
    // The range of 100 keeps the limit around the weapon out of the measurement, and a speed of 1
    // makes a step equal to the time step itself.
    Patch("GameSettings", {{"PlayerTargetRange", 100.0f}, {"PlayerSpeed", 1.0f}});
    struct Case {
        glm::vec2 stick;
        glm::vec2 perStep;
    };
    const float dt = Time::fixedDeltaTime();
    for (const Case& c : {Case{{-1, 0}, {-2 * dt, 0}}, Case{{1, 0}, {dt, 0}}, Case{{0, -1}, {0, -dt}}}) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << ", " << c.stick.y);
        LaunchAndPlay();
        Hold(c.stick);
        Frames(2);  // the input is read in one frame's update and steps the aim point from the next
        const glm::vec3 from = Aim()->transform().position();
        // With a step of 0.02 s, ten frames move the point 0.4 to the left but 0.2 to the right or
        // down.
        Frames(10);
        const glm::vec3 moved = Aim()->transform().position() - from;
        EXPECT_NEAR(moved.x, c.perStep.x * 10, 1e-4f);
        EXPECT_NEAR(moved.y, c.perStep.y * 10, 1e-4f);
        // The simulated stick is static, so resetting the engine would not let it go before the
        // next case.
        Release();
        engine.reset();
    }
}

TEST_F(PlayerTest, TheAimPointStaysInRangeOfTheWeaponAndSnapsBackWhenLetGo) {
    Patch("GameSettings", {{"PlayerTargetRange", 1.0f}, {"PlayerSpeed", 1.0f}});
    LaunchAndPlay();
    Hold({-1.0f, 0.3f});
    // At 0.02 s a frame the point could travel about 2.4 units leftward in this time, well beyond
    // the range of 1, so the limit is really put to use. It is checked after each frame because
    // the weapon moves as well.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const float reach = glm::distance(Aim()->transform().position(), TheWeapon()->transform().position());
        ASSERT_LE(reach, 1.0f + 0.05f) << "frame " << i;  // the arm moves the weapon after the step
    }
    Release();
    Frames(2);
    EXPECT_LT(glm::distance(Aim()->transform().position(), TheWeapon()->transform().position()), 1e-3f);
}

TEST_F(PlayerTest, TheArmFollowsTheAimPoint) {
    LaunchAndPlay();
    const glm::vec3 start = TheWeapon()->transform().position();
    Hold({-1.0f, 0.0f});
    Seconds(1.5f);
    const glm::vec3 moved = TheWeapon()->transform().position() - start;
    EXPECT_LT(moved.x, -1.0f);
}

TEST_F(PlayerTest, OneUnitOfFuelAtOneSecondIntervalsFailsTheLevelAfterOneSecondOfPlay) {
    Patch("GameSettings", {{"PlayerFuelIntervalBetweenConsumption", 1.0f}});
    // One unit of fuel makes the first burn the last, and the two checks at 0.9 s and 1.1 s
    // enclose the moment it happens.
    Patch("perks/Perk_Fuel", {{"InitialValue", 1}});
    LaunchWithPicture(8, 8);
    EXPECT_EQ(ThePlayer()->CurrentFuel(), 1);
    Game()->StartLevel();
    Seconds(0.9f);
    EXPECT_EQ(Game()->GameState(), GameState::Game);
    Seconds(0.2f);
    EXPECT_EQ(Game()->GameState(), GameState::LevelFailed);
    EXPECT_EQ(ThePlayer()->CurrentFuel(), 0);
}

TEST_F(PlayerTest, WithIdleFuelOffTheClockStopsWhileTheStickIsUntouched) {
    Patch("GameSettings", {{"LogicUseFuelWhenIdle", false}, {"PlayerFuelIntervalBetweenConsumption", 1.0f}});
    LaunchAndPlay();
    const int full = ThePlayer()->CurrentFuel();
    Seconds(3.0f);
    EXPECT_EQ(ThePlayer()->CurrentFuel(), full);
    Hold({0.0f, 1.0f});
    // Steering for 0.6 s and later 0.5 s burns one unit only if the clock pauses on release. Were
    // it reset, neither stretch would reach the 1 s interval; were it still running, the 2 s pause
    // would burn fuel too.
    Seconds(0.6f);
    Release();
    Seconds(2.0f);
    Hold({0.0f, 1.0f});
    Seconds(0.5f);  // 1.1 s of steering in all
    EXPECT_EQ(ThePlayer()->CurrentFuel(), full - 1);
}

TEST_F(PlayerTest, ABentArmOfSixJointsZigZagsFromTheFirstArmAngle) {
    Patch("GameSettings", {{"PlayerStartWithArmsBent", true},
                           {"PlayerMinLengthToBent", 5},
                           {"PlayerFirstArmAngle", 45.0f},
                           {"PlayerIntermediateArmsAngle", -90.0f}});
    Patch("perks/Perk_Length", {{"InitialValue", 6}});
    LaunchWithPicture(8, 8);
    const std::vector<IKJoint*> joints = Joints();
    ASSERT_EQ(joints.size(), 6u);
    // Yaws are relative to the parent and read from 0 to 360, so -90 shows as 270. Added up along
    // the chain the headings are 45, -45, 45, -45, 45 and 45: the zigzag, with the last joint left
    // in line with the one before it.
    const float yaws[] = {45.0f, 270.0f, 90.0f, 270.0f, 90.0f, 0.0f};
    for (size_t i = 0; i < joints.size(); ++i)
        EXPECT_NEAR(joints[i]->transform().localEulerAngles().y, yaws[i], 1e-3f) << "joint " << i;
    EXPECT_EQ(Arm()->EndJoint(), joints.back());
    EXPECT_EQ(TheWeapon()->transform().parent(), &joints.back()->transform());
    // The last joint holds the weapon in place of a further segment, so its own arm piece is
    // hidden.
    EXPECT_FALSE(joints.back()->Arm()->activeSelf());
    EXPECT_TRUE(joints.front()->Arm()->activeSelf());
}

TEST_F(PlayerTest, AShortArmStaysStraightAndEachJointSitsAtTheEndOfTheLastSegment) {
    // Bending is switched on, but three joints are fewer than the five it takes, so the arm must
    // stay straight.
    Patch("GameSettings", {{"PlayerStartWithArmsBent", true}, {"PlayerMinLengthToBent", 5}});
    LaunchWithPicture(8, 8);
    const std::vector<IKJoint*> joints = Joints();
    ASSERT_EQ(joints.size(), 3u);  // the Length perk's first value
    for (size_t i = 1; i < joints.size(); ++i) {
        EXPECT_NEAR(joints[i]->transform().localEulerAngles().y, 0.0f, 1e-3f);
        const float segment = glm::distance(joints[i]->transform().position(), joints[i - 1]->transform().position());
        EXPECT_NEAR(segment, WeaponTemplates::ArmSegmentLength * TheWeapon()->ArmLocalScaleX(), 1e-3f);
    }
    // Unbent, the arm stands straight up from its base.
    EXPECT_NEAR(TheWeapon()->transform().position().x, joints.front()->transform().position().x, 1e-3f);
}

TEST_F(PlayerTest, TwoRebuildsInOneFrameLeaveOneArmAndOneWeapon) {
    // Two Length purchases in one menu frame rebuild the arm twice before any destruction runs.
    LaunchWithPicture(8, 8);
    Player* player = ActiveScene().FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    player->Recreate();
    player->Recreate();
    // The replaced chains are still in the scene until the frame ends, so counting before this
    // would find them too.
    Frames(1);
    EXPECT_EQ(ActiveScene().FindObjectsOfType<Weapon>().size(), 1u);
    EXPECT_EQ(Arm()->transform().childCount(), 1);
}

TEST_F(PlayerTest, TheFlameTurnsToTheMirroredStickDirection) {
    LaunchAndPlay();
    auto* torch = dynamic_cast<Blowtorch*>(TheWeapon());
    ASSERT_TRUE(torch);
    const glm::vec3 up = torch->pivotTransform()->forward();
    EXPECT_NEAR(up.y, 1.0f, 1e-3f);
    Hold({-0.7f, 0.7f});
    Seconds(2.0f);
    const glm::vec3 aim = torch->pivotTransform()->forward();
    // The stick points up and left and the flame up and right: X is mirrored and Y kept. The
    // direction has length 1, so 0.7 on both axes becomes about 0.707.
    EXPECT_NEAR(aim.x, std::sqrt(0.5f), 1e-2f);
    EXPECT_NEAR(aim.y, std::sqrt(0.5f), 1e-2f);
}

TEST_F(PlayerTest, TheFlameShadesFromOrdinaryToStrongWithTheDamagePerk) {
    LaunchWithPicture(8, 8);
    // Three levels of ten give a share of 0.3. The ordinary flame fades to 1 - 0.3 = 0.7 while the
    // strong one comes in at 0.3, so the two alphas add up to 1.
    CacheManager::IncreasePerkLevel(PerkType::Damage, 3);  // of 10
    Frames(2);
    auto* torch = dynamic_cast<Blowtorch*>(TheWeapon());
    ASSERT_TRUE(torch && torch->gun());
    const Gun& gun = *torch->gun();
    ASSERT_FALSE(gun.flameParticleRenderers().empty());
    ASSERT_FALSE(gun.flameParticleDamageRenderers().empty());
    EXPECT_NEAR(gun.flameParticleRenderers()[0]->sharedMaterial()->color().a, 0.7f, 1e-5f);
    EXPECT_NEAR(gun.flameParticleDamageRenderers()[0]->sharedMaterial()->color().a, 0.3f, 1e-5f);
}

TEST_F(PlayerTest, TheSizePerkStretchesTheFlameAndItsDamageCapsule) {
    Patch("perks/Perk_Size", {{"InitialValue", 1.0f}});
    LaunchWithPicture(8, 8);
    auto* torch = dynamic_cast<Blowtorch*>(TheWeapon());
    const glm::vec3 muzzle = torch->gun()->muzzleTransform()->localScale();
    // The template's muzzle is (1, 1, 1.2): X grows by 1 × size, Z by 0.5 × size.
    EXPECT_NEAR(muzzle.x, 2.0f, 1e-5f);
    // Growth is a factor on the template's scale, not an amount added: 1 × (1 + 1) = 2 for X and
    // 1.2 × (1 + 0.5) = 1.8 for Z, where adding 0.5 would give 1.7.
    EXPECT_NEAR(muzzle.z, 1.8f, 1e-5f);
}

}  // namespace

namespace {

class WeaponSkinTest : public PlayerTest {};

// Every skin of the starter content dresses its weapon and the arm when chosen.
TEST_F(WeaponSkinTest, EachSkinPutsItsSpritesOnTheRebuiltWeaponAndArm) {
    LaunchWithPicture(8, 8);
    // Starts after the launch, so the error check at the end covers the skin changes and not the
    // loading of the scene.
    LogCapture log;
    // Gathers the skins of all weapons into one list of plain pointers; the settings go on owning
    // the skins.
    for (const SkinData* skin : [] {
             std::vector<const SkinData*> all;
             for (const auto& weapon : ObjectExtensions::GameSettings(nullptr).WeaponDatas)
                 for (const auto& each : weapon->SkinDatas) all.push_back(each.get());
             return all;
         }()) {
        SCOPED_TRACE(skin->ID);
        Game()->OnSkinSelected(*skin);
        Frames(2);  // the old chain goes at the end of the frame; the new parts start in the next
        // Fetched again for each skin, since choosing one rebuilds the weapon and a pointer from
        // the round before would be stale.
        Weapon* weapon = TheWeapon();
        ASSERT_TRUE(weapon);
        // The skin's type tells which weapon must now be in hand, and the casts confirm it. The
        // arm and joint sprites are common to both kinds and are checked after the branches.
        if (const auto* torchSkin = dynamic_cast<const BlowtorchSkinData*>(skin)) {
            auto* torch = dynamic_cast<Blowtorch*>(weapon);
            ASSERT_TRUE(torch);
            EXPECT_EQ(torch->gun()->gunRenderer()->sprite(), torchSkin->BlowtorchSprite);
            EXPECT_TRUE(torch->gun()->flameParticle());
        } else if (const auto* wheelSkin = dynamic_cast<const WheelOfFireSkinData*>(skin)) {
            auto* wheel = dynamic_cast<WheelOfFire*>(weapon);
            ASSERT_TRUE(wheel);
            EXPECT_EQ(wheel->wheelRenderer()->sprite(), wheelSkin->WheelSprite);
            // A wheel carries several guns, and each must have the skin's sprite and a flame, not
            // just the first.
            ASSERT_GT(wheel->guns().size(), 1u);
            for (const Gun* gun : wheel->guns()) {
                EXPECT_EQ(gun->gunRenderer()->sprite(), wheelSkin->GunSprite);
                EXPECT_TRUE(gun->flameParticle());
            }
        }
        ASSERT_TRUE(skin->ArmSprite && skin->JointSprite);
        for (const IKJoint* joint : Joints()) {
            EXPECT_EQ(joint->armSpriteRenderer()->sprite(), skin->ArmSprite);
            EXPECT_EQ(joint->jointSpriteRenderer()->sprite(), skin->JointSprite);
        }
        EXPECT_EQ(Joints().size(), 3u) << "one chain: the old one is gone";
    }
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.message;
}

}  // namespace
