/*
 * Drives a small state machine frame by frame and checks which state it is in, what its clip
 * writes to pose, and which events and log lines come out. The tests add the transitions, clips or
 * parameter values they need to the fixture's rig, then step the engine with Frames. Play switches
 * at once, whereas transitions are taken when a frame runs. Frame counts are chosen from the 0.02
 * s step to land on known clip positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

// A camera-rig-like machine on a fresh engine (0.02 s frames): three states, a one-second
// "Scroll" clip that writes `pose`, and the parameters the tests drive.
class AnimatorTest : public ::testing::Test {
protected:
    // A scene is loaded before the rig is created. The callbacks capture this, so they write into
    // the fixture's own pose and entered.
    AnimatorTest() : engine(EngineConfig{.fixedFrameTime = 0.02f}) {
        Debug::SetConsoleEnabled(false);
        engine.scenes().Register("A", [](Scene&) {});
        engine.scenes().LoadNow(0);
        animator = GameObject::Create("rig")->AddComponent<Animator>();
        animator->AddState("FocusOnTarget");
        animator->AddState("FocusOnWeapon");
        animator->AddState("Scroll", AnimationClip(1.0f, false, [this](float t) { pose = t; }));
        animator->AddParameter("scroll", AnimatorControllerParameterType::Trigger);
        animator->AddParameter("bounce", AnimatorControllerParameterType::Bool);
        animator->AddParameter("Movement", AnimatorControllerParameterType::Float);
        // The default state does not appear in entered; the tests expect only the changes after
        // it.
        animator->stateChanged.Add([this](const AnimatorStateInfo& info) { entered.push_back(info.name); });
    }
    // The console switch is static, so it is turned back on for tests that run later in the same
    // process.
    ~AnimatorTest() override { Debug::SetConsoleEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }
    bool In(const char* state) const { return animator->GetCurrentStateInfo().IsName(state); }

    Engine engine;
    Animator* animator = nullptr;
    // Clip times start at 0, so -1 marks a clip that has not been sampled.
    float pose = -1.0f;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, PlaysStatesByNameOrHashAtOnce) {
    EXPECT_TRUE(In("FocusOnTarget")) << "the first state is the default";
    animator->Play("FocusOnWeapon");
    EXPECT_TRUE(In("FocusOnWeapon"));
    EXPECT_TRUE(In("Base Layer.FocusOnWeapon"));
    constexpr int focusOnTarget = Animator::StringToHash("FocusOnTarget");
    animator->Play(focusOnTarget);
    EXPECT_EQ(animator->GetCurrentStateInfo().shortNameHash, focusOnTarget);
    EXPECT_EQ(entered, (std::vector<std::string>{"FocusOnWeapon", "FocusOnTarget"}));

    LogCapture log;
    animator->Play("Follow");
    EXPECT_TRUE(In("FocusOnTarget")) << "an unknown state changes nothing";
    EXPECT_TRUE(log.Contains("Animator on 'rig': no state 'Follow' to play"));
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndExitTimeLeadsBack) {
    animator->AddTransition("FocusOnTarget", "Scroll").OnTrigger("scroll");
    animator->AddTransition("Scroll", "FocusOnTarget").AfterExitTime(1.0f);
    Frames(3);
    EXPECT_TRUE(In("FocusOnTarget"));
    animator->SetTrigger("scroll");
    EXPECT_TRUE(animator->GetBool("scroll"));
    Frames(1);
    EXPECT_TRUE(In("Scroll"));
    EXPECT_FALSE(animator->GetBool("scroll")) << "the transition used the trigger up";
    // The frame that takes the transition does not count towards the clip. One second is 50 frames
    // of 0.02 s, so after 49 the state still holds and the next one leaves it.
    Frames(49);
    EXPECT_TRUE(In("Scroll"));
    Frames(1);
    EXPECT_TRUE(In("FocusOnTarget")) << "the one-second clip played out";
    Frames(10);
    EXPECT_EQ(entered, (std::vector<std::string>{"Scroll", "FocusOnTarget"}));
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndFloats) {
    animator->AddTransition("FocusOnTarget", "FocusOnWeapon").When("bounce", AnimatorConditionMode::If);
    animator->AddTransition("FocusOnWeapon", "FocusOnTarget").When("Movement", AnimatorConditionMode::Greater, 0.5f);
    animator->SetFloat("Movement", 0.5f);
    Frames(2);
    EXPECT_TRUE(In("FocusOnTarget"));
    animator->SetBool("bounce", true);
    Frames(1);
    EXPECT_TRUE(In("FocusOnWeapon"));
    // A bool is not used up like a trigger. Left true, it would still satisfy the first transition
    // after the return to FocusOnTarget.
    animator->SetBool("bounce", false);
    Frames(2);
    EXPECT_TRUE(In("FocusOnWeapon")) << "0.5 is not above 0.5";
    animator->SetFloat("Movement", 0.75f);
    Frames(1);
    EXPECT_TRUE(In("FocusOnTarget"));
}

TEST_F(AnimatorTest, ClipIsSampledAtTheStatesTimeScaledBySpeed) {
    animator->Play("Scroll");
    EXPECT_FLOAT_EQ(pose, 0.0f) << "sampled on entry";
    Frames(25);
    EXPECT_NEAR(pose, 0.5f, 1e-4f);
    animator->SetSpeed(0.0f);  // the roulette's pointer stops where it is
    Frames(10);
    EXPECT_NEAR(pose, 0.5f, 1e-4f);
    animator->SetSpeed(2.0f);
    // Five frames at double speed add 5 x 0.02 x 2 = 0.2 to the 0.5. The next 50 add 2.0, so
    // normalizedTime runs on to about 2.7 while the pose is held at 1.
    Frames(5);
    EXPECT_NEAR(pose, 0.7f, 1e-4f);
    Frames(50);
    EXPECT_FLOAT_EQ(pose, 1.0f) << "a single pass holds its end";
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, LoopingClipWrapsAndFiresItsEventsEveryPass) {
    std::vector<std::string> events;
    AnimationClip clip(0.5f, true, [this](float t) { pose = t; });
    // Event times are fractions of a pass: 0.5 on this 0.5 s clip means 0.25 s in. In 1.6 passes
    // Begin fires at 0 and 1 and the other event at 0.5 and 1.5, so received reaches 2 x 3 = 6.
    clip.AddEvent(0.0f, "Begin").AddEvent({0.5f, "AnimationEventReceived", "middle", 0.0f, 3});
    animator->AddState("Spin", clip, 1.0f);
    animator->animationEvent.Add([&](const AnimationEvent& e) { events.push_back(e.functionName); });
    int received = 0;
    animator->OnEvent("AnimationEventReceived").Add([&](const AnimationEvent& e) {
        EXPECT_EQ(e.stringParameter, "middle");
        received += e.intParameter;
    });
    animator->Play("Spin");
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Begin"}) << "an event at the entry time fires";
    Frames(39);  // 0.8 s: 1.6 passes
    EXPECT_NEAR(pose, 0.6f, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin", "AnimationEventReceived", "Begin", "AnimationEventReceived"}));
    EXPECT_EQ(received, 6);
}

TEST_F(AnimatorTest, AnEventHandlerMaySwitchStates) {
    AnimationClip clip(0.2f, false, nullptr);
    clip.AddEvent(0.5f, "Switch").AddEvent(0.6f, "Late");
    animator->AddState("Short", clip);
    std::vector<std::string> events;
    animator->animationEvent.Add([&](const AnimationEvent& e) {
        events.push_back(e.functionName);
        if (e.functionName == "Switch") animator->Play("FocusOnWeapon");
    });
    animator->Play("Short");
    // Ten frames cover 0.2 s, the whole clip, so Late would have come up had the handler not left
    // the state.
    Frames(10);  // one step passes both events
    EXPECT_EQ(events, std::vector<std::string>{"Switch"}) << "the left state's later events do not fire";
    EXPECT_TRUE(In("FocusOnWeapon"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    LogCapture log;
    // Three calls with the same unknown name leave one line, which keeps a setter called every
    // frame from flooding the log.
    for (int i = 0; i < 3; ++i) animator->SetFloat("Speed", 1.0f);
    animator->SetFloat("bounce", 1.0f);
    animator->SetBool(Animator::StringToHash("missing"), true);
    EXPECT_EQ(log.Count("Animator on 'rig': SetFloat ignored: no parameter 'Speed'"), 1);
    EXPECT_TRUE(log.Contains("Animator on 'rig': SetFloat ignored: 'bounce' is a bool parameter"));
    EXPECT_TRUE(log.ContainsSubstring("SetBool ignored: no parameter with hash"));
    EXPECT_FALSE(animator->GetBool("bounce"));
}

}  // namespace
