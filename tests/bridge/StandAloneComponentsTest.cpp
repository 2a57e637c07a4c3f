/*
 * Builds two tiny scenes by hand, one for a component that logs what another emits and one for a
 * button that starts an animation. Both run on the input fixture's fixed steps, so a number of
 * frames stands for a known time, and both keep pointers from the scene callback to look at
 * afterwards.
 */
#include <gtest/gtest.h>

#include "bridge/Emitter.h"
#include "bridge/EnvironmentButtons.h"
#include "bridge/Receiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SpriteButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/input/InputFixture.h"

namespace {

class StandAloneComponentsTest : public InputTest {};

TEST_F(StandAloneComponentsTest, TheReceiverLogsEachSecondsCountUntilItIsDestroyed) {
    GameObject* receiver = nullptr;
    LoadScene([&](Scene&) {
        auto* emitter = GameObject::Create("Emitter")->AddComponent<Emitter>();
        receiver = GameObject::Create("Receiver");
        receiver->AddComponent<Receiver>()->Emitter = emitter;
    });
    // The capture starts after the scene is loaded and still catches "1", so the first value is
    // logged in the first frame and not during loading.
    LogCapture log;
    Frames(1);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"1"}) << "the first value comes at start-up";
    // A frame is 0.02 seconds here, so 110 frames pass the marks at one and two seconds and add
    // "2" and "3".
    Frames(110);  // 2.2 seconds
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"1", "2", "3"}));
    Object::Destroy(receiver);
    // Two more seconds, enough for further values if the receiver were still listening.
    Frames(100);
    EXPECT_EQ(log.messages().size(), 3u) << "a destroyed receiver hears no more";
}

TEST_F(StandAloneComponentsTest, ClickingTheChildButtonPlaysTheAnimation) {
    Animator* animator = nullptr;
    Camera* camera = nullptr;
    LoadScene([&](Scene&) {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->transform().SetPosition({0, 0, -10});
        GameObject* environment = GameObject::Create("Environment");
        animator = environment->AddComponent<Animator>();
        // The first state added is the one the animator starts in, as the check for Idle below
        // relies on.
        animator->AddState("Idle");
        animator->AddState("Play", AnimationClip(0.5f, false, {}));
        GameObject* button = GameObject::Create("Button", &environment->transform());
        button->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture2D::whiteTexture(), 1.0f));
        button->AddComponent<SpriteButton>();
        environment->AddComponent<EnvironmentButtons>();
    });
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo().shortNameHash, Animator::StringToHash("Idle"));
    // The button sits at the origin, so projecting that point gives a pointer position on its
    // sprite for whatever size the screen has.
    const glm::vec2 at(camera->WorldToScreenPoint({0, 0, 0}));
    // Press and release fall in separate frames, so that each frame sees one change of the
    // pointer.
    Input::SimulatePointer(at, true);
    Frames(1);
    Input::SimulatePointer(at, false);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateInfo().shortNameHash, Animator::StringToHash("Play"));
}

}  // namespace
