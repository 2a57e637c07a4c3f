/*
 * These tests run whole scenes frame by frame and read the result from the real camera, so they
 * cover the chain from virtual cameras and target groups through the brain to position and lens.
 * The fixture installs the registry before a scene is loaded, and scene objects are built inside
 * the LoadScene callback. Changes such as a new priority, an animator state or a destroyed object
 * are checked only after Frames has run. The last test uses the plain engine fixture, because it
 * needs an engine without the registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/AnimatorCameraSelector.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// A main camera with a brain on a square 1000 × 1000 screen.
class RigTest : public EngineTest {
protected:
    RigTest() {
        engine.AddSystem<VirtualCameraRegistry>();
        // A square screen gives an aspect of 1, so a half-width needed by the framing test equals
        // the orthographic size.
        Screen::SetSize(1000, 1000);
    }
    // The screen size is static state that outlives the fixture, so it is set back for tests that
    // run later in the same process.
    ~RigTest() override { Screen::SetSize(540, 960); }

    // Fills camera and brain with components of the current scene. A test that loads another scene
    // has to call it again, as the framing test does on each pass, or the pointers would refer to
    // the earlier scene.
    void MakeBrain() {
        auto* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
    }
    static VirtualCamera* MakeVirtualCamera(const std::string& name, glm::vec3 position, int priority, bool orthographic,
                                            float size = 5.0f) {
        auto* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* vcam = object->AddComponent<VirtualCamera>();
        vcam->SetPriority(priority);
        LensSettings lens;
        lens.orthographic = orthographic;
        // Set for perspective lenses as well, where the tests never read it.
        lens.orthographicSize = size;
        vcam->SetLens(lens);
        return vcam;
    }
    static Transform* MakePoint(const std::string& name, glm::vec3 at) {
        auto* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        return &object->transform();
    }

    // Owned by the scene, and null until MakeBrain has run.
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(RigTest, GroupCentreFollowsWeightsAndDropsDestroyedMembers) {
    TargetGroup* group = nullptr;
    Transform *left = nullptr, *right = nullptr;
    LoadScene([&](Scene&) {
        group = GameObject::Create("Group")->AddComponent<TargetGroup>();
        left = MakePoint("Left", {-4, 0, 0});
        right = MakePoint("Right", {4, 2, 0});
        group->AddMember(left, 1.0f, 1.0f);
        group->AddMember(right, 3.0f, 1.0f);
        // A weight of zero takes no part in the centre, however far away the member is. It also
        // leaves IsEmpty true further down, when this point is the only one not destroyed.
        group->AddMember(MakePoint("Ignored", {100, 100, 0}), 0.0f, 5.0f);
    });
    // Weighted mean: x is (-4 * 1 + 4 * 3) / 4 = 2 and y is (0 * 1 + 2 * 3) / 4 = 1.5.
    EXPECT_EQ(group->Center(), glm::vec3(2, 1.5f, 0));
    // The light member is pulled a third of the way in and its radius shrinks to a third.
    EXPECT_NEAR(group->BoundingRadius(), glm::length(glm::vec2(2, 0.5f)) + 1.0f, 1e-4f);
    // The group is not told about the removal; it has to notice the dead member itself by the next
    // frame.
    Object::Destroy(&right->gameObject());
    Frames(1);
    EXPECT_EQ(group->Center(), glm::vec3(-4, 0, 0));
    Object::Destroy(&left->gameObject());
    Frames(1);
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_EQ(group->Center(), group->transform().position()) << "an empty group stands at its own place";
}

TEST_F(RigTest, VirtualCameraFramesATwoTargetGroup) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        TargetGroup* group = nullptr;
        LoadScene([&](Scene&) {
            MakeBrain();
            group = GameObject::Create("Group")->AddComponent<TargetGroup>();
            group->AddMember(MakePoint("A", {-4, 1, 0}), 1.0f, 1.0f);
            group->AddMember(MakePoint("B", {4, 1, 0}), 1.0f, 1.0f);
            VirtualCamera* vcam = MakeVirtualCamera("Framing", {0, 0, 0}, 10, orthographic);
            vcam->SetFollow(&group->transform());
            vcam->SetFollowOffset({0, 0, -10});
            vcam->SetGroupFraming(true, 0.1f);
        });
        Frames(1);
        EXPECT_EQ(camera->transform().position(), glm::vec3(0, 1, -10)) << "the centre plus the follow offset";
        // Perspective: the sphere 4 across and 10 ahead is held by its centre's angle plus its
        // angular radius (its silhouette, not its nearest depth).
        const float halfAngle = std::atan(0.4f) + std::asin(1.0f / std::sqrt(116.0f));
        // The margin of 0.1 scales the orthographic size directly: half-width 4 + 1 = 5 becomes
        // 5.5. In perspective it scales the tangent of the half angle, not the angle: about 27.1
        // degrees has tangent 0.512, which grows to 0.564 and gives a field of view near 58.8
        // degrees.
        if (orthographic) EXPECT_NEAR(camera->orthographicSize, 5.0f * 1.1f, 1e-4f);
        else EXPECT_NEAR(camera->fieldOfView, glm::degrees(2.0f * std::atan(std::tan(halfAngle) * 1.1f)), 1e-3f);

        // Every member's sphere is on screen, and the widest reaches close to the edge.
        float widest = 0.0f;
        // The outer ends of both spheres, then the top of one and the bottom of the other.
        for (glm::vec3 edge : {glm::vec3(-5, 1, 0), glm::vec3(5, 1, 0), glm::vec3(-4, 2, 0), glm::vec3(4, 0, 0)}) {
            const glm::vec3 v = camera->WorldToViewportPoint(edge);
            EXPECT_GE(v.x, 0.0f);
            EXPECT_LE(v.x, 1.0f);
            EXPECT_GE(v.y, 0.0f);
            EXPECT_LE(v.y, 1.0f);
            widest = std::max(widest, std::abs(v.x - 0.5f) * 2.0f);
        }
        // The orthographic edge lands at 5 / 5.5 = 0.909 of the half-screen. In perspective the
        // point at x = 5 lies inside the silhouette and reaches only 0.5 / 0.564 = 0.887, hence
        // the slack of 0.05.
        EXPECT_GT(widest, 1.0f / 1.1f - 0.05f);
    }
}

TEST_F(RigTest, BrainCutsToTheFirstCameraThenEasesBetweenCameras) {
    VirtualCamera *a = nullptr, *b = nullptr;
    LoadScene([&](Scene&) {
        MakeBrain();
        a = MakeVirtualCamera("A", {0, 0, -10}, 10, true, 5.0f);
        b = MakeVirtualCamera("B", {10, 0, -10}, 5, true, 10.0f);
    });
    // A frame here is 0.02 s, so this blend takes 30 frames.
    brain->SetDefaultBlend(0.6f);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -10)) << "the first camera is cut to";
    EXPECT_FALSE(brain->isBlending());

    b->SetPriority(20);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_TRUE(brain->isBlending());
    // One frame of thirty at constant speed would already have moved the camera 0.33, so this
    // bound tells easing from a linear blend.
    EXPECT_LT(camera->transform().position().x, 0.1f) << "an ease-in starts slowly";
    Frames(14);  // 0.3 s in: halfway
    EXPECT_NEAR(camera->transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 7.5f, 1e-3f);
    // Completes the 30 frames, after which the values must match exactly, not just closely.
    Frames(15);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(camera->transform().position(), glm::vec3(10, 0, -10));
    EXPECT_EQ(camera->orthographicSize, 10.0f);
}

TEST_F(RigTest, SwitchingBackMidBlendStartsFromWhereTheCameraIs) {
    VirtualCamera *a = nullptr, *b = nullptr;
    LoadScene([&](Scene&) {
        MakeBrain();
        a = MakeVirtualCamera("A", {0, 0, -10}, 10, true);
        b = MakeVirtualCamera("B", {10, 0, -10}, 5, true);
    });
    Frames(1);
    b->SetPriority(20);
    Frames(15);
    const float midway = camera->transform().position().x;
    a->SetPriority(30);
    Frames(1);
    // The tolerance leaves room for the first small step of the new blend. Starting it from the
    // second camera's own place at x = 10 would show as a jump.
    EXPECT_NEAR(camera->transform().position().x, midway, 0.1f) << "no jump when the blend turns round";
    // Long enough for the brain's own default blend to run out, since this test sets none and
    // expects the exact end position.
    Frames(40);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -10));
}

TEST_F(RigTest, AnimatorStatesChooseTheVirtualCamera) {
    Animator* animator = nullptr;
    VirtualCamera *target = nullptr, *weapon = nullptr, *follow = nullptr;
    LoadScene([&](Scene&) {
        MakeBrain();
        // All three share priority 10, so priority alone cannot favour one and the choice has to
        // come from the selector.
        target = MakeVirtualCamera("Target", {0, 0, -10}, 10, true);
        weapon = MakeVirtualCamera("Weapon", {3, 0, -10}, 10, true);
        follow = MakeVirtualCamera("Follow", {6, 0, -10}, 10, true);
        auto* rig = GameObject::Create("Rig");
        animator = rig->AddComponent<Animator>();
        for (const char* state : {"FocusOnTarget", "FocusOnWeapon", "Follow"}) animator->AddState(state);
        auto* selector = rig->AddComponent<AnimatorCameraSelector>();
        selector->SetAnimator(animator);
        selector->Map("FocusOnTarget", target);
        selector->Map("FocusOnWeapon", weapon);
        selector->Map("Follow", follow);
    });
    // With no blend time the camera reaches its new place within the one frame that each check
    // allows.
    brain->SetDefaultBlend(0.0f);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), target) << "the first state's camera from the start";
    animator->Play("FocusOnWeapon");
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), weapon);
    EXPECT_EQ(camera->transform().position().x, 3.0f);
    // States can be played by hash as well as by name, and the selector must follow both.
    animator->Play(Animator::StringToHash("Follow"));
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), follow);
}

TEST_F(EngineTest, TheCameraRegistryLookupNamesTheMissingInstallCall) {
    try {
        VirtualCameraRegistry::Get();
        FAIL() << "a registry was handed out without being installed";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("VirtualCameraRegistry is not installed: call engine.AddSystem<VirtualCameraRegistry>()"),
                  std::string::npos)
            << message;
    }
    // Find reports absence with null where Get throws, so it can check that the failed Get left
    // nothing behind.
    EXPECT_EQ(VirtualCameraRegistry::Find(), nullptr) << "the failed lookup added one";
}

}  // namespace
