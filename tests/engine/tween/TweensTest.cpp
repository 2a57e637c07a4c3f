/*
 * Tests the ready-made tweens for transforms, punches, delayed calls, counters, anchored positions
 * and fades, and the calls that find tweens by their target. Each test makes objects in the
 * fixture's scene, starts tweens on them and reads the component or captured variable back after a
 * number of 0.02 s frames. The target ties the two halves together: it is the key for Kill,
 * Complete and IsTweening, and destroying it ends its tweens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

// True when the points differ by less than eps on each axis, so one wrong component is enough to
// fail.
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(eps))); }

// Stands in for a UI rectangle: anything with an anchored position can be tweened.
class FakeRect : public Component {
public:
    glm::vec2 anchoredPosition() const { return _position; }
    // Together with the getter above, this is how Tweens::AnchorPosX reaches the rectangle.
    void SetAnchoredPosition(glm::vec2 p) { _position = p; }

private:
    // A start y other than 0 lets the anchor test see that tweening x leaves y alone.
    glm::vec2 _position{10.0f, 20.0f};
};

TEST_F(TweenTest, TransformHelpersReachTheirTargets) {
    GameObject* parent = GameObject::Create("parent");
    // The offset parent makes world and local positions differ: Move to x = 1 ends at world 1,
    // LocalMove to x = 1 at world 101.
    parent->transform().SetPosition({100, 0, 0});
    GameObject* object = GameObject::Create("object", &parent->transform());
    Transform& t = object->transform();
    t.SetLocalPosition({0, 0, 0});

    struct Case {
        const char* name;
        // Wrapped in a function so that each tween is made when its row is reached, from the state
        // the rows before it left.
        std::function<Tween()> start;
        std::function<bool()> reached;
    };
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // The rows build on each other and cannot be reordered freely. MoveY expects the x and z set
    // by Move, ScaleY the 2 set by Scale, and the last row turns back from the quarter turn. The
    // rotation checks take the absolute dot product because q and -q are the same rotation. Above
    // 0.9999 means within about 1.6 degrees.
    const Case cases[] = {
        {"Move", [&] { return Tweens::Move(t, {1, 2, 3}, 0.1f); }, [&] { return Near(t.position(), {1, 2, 3}); }},
        {"MoveY", [&] { return Tweens::MoveY(t, 7, 0.1f); }, [&] { return Near(t.position(), {1, 7, 3}); }},
        {"LocalMove", [&] { return Tweens::LocalMove(t, {1, 2, 3}, 0.1f); },
         [&] { return Near(t.position(), {101, 2, 3}); }},
        {"LocalMoveX", [&] { return Tweens::LocalMoveX(t, -1, 0.1f); }, [&] { return Near(t.localPosition(), {-1, 2, 3}); }},
        {"Scale", [&] { return Tweens::Scale(t, 2.0f, 0.1f); }, [&] { return Near(t.localScale(), {2, 2, 2}); }},
        {"ScaleY", [&] { return Tweens::ScaleY(t, 0.5f, 0.1f); }, [&] { return Near(t.localScale(), {2, 0.5f, 2}); }},
        {"LocalRotate", [&] { return Tweens::LocalRotate(t, {0, 0, 90}, 0.1f); },
         [&] { return std::abs(glm::dot(t.localRotation(), quarter)) > 0.9999f; }},
        {"LocalRotate back", [&] { return Tweens::LocalRotate(t, {0, 0, 0}, 0.1f); },
         [&] { return std::abs(glm::dot(t.localRotation(), glm::quat(1, 0, 0, 0))) > 0.9999f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tween = c.start();
        // Each tween lasts 0.1 s, or 5 frames. The check after 2 shows that it moves gradually
        // instead of jumping to its target.
        Frames(2);
        EXPECT_FALSE(c.reached()) << "still on its way";
        Frames(3);
        EXPECT_TRUE(c.reached());
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
    Transform& t = GameObject::Create("wheel")->transform();
    t.SetLocalEulerAngles({0, 0, 170});
    // -170 is the same angle as 190, so the short way is 20 degrees and passes 180 at half time.
    // The long way would be at 0 then, where the dot product below is 0.
    Tweens::LocalRotate(t, {0, 0, -170}, 0.2f).SetEase(Ease::Linear);
    Frames(5);
    // Half way the short way (20 degrees through 180), not the long way (through 0).
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)))), 1.0f,
                1e-4f);
}

TEST_F(TweenTest, PunchesSwingAboutTheStartAndComeBackToIt) {
    Transform& t = GameObject::Create("voxel")->transform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 5, 0});
    Tweens::PunchScale(t, {0.6f, 0.6f, 0.6f}, 0.5f, 10, 1.0f);
    // Runs beside the scale punch on the same transform. The two change different properties, so
    // neither disturbs the other.
    Tweens::PunchPosition(t, {0, 1, 0}, 0.5f, 10, 0.0f);
    float largest = 1.0f, smallest = 1.0f, lowest = 5.0f;
    // The punches last 25 frames. These 24 collect the extremes of the swing, and the one after
    // the loop must put back the exact start values.
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        largest = std::max(largest, t.localScale().x);
        smallest = std::min(smallest, t.localScale().x);
        lowest = std::min(lowest, t.localPosition().y);
    }
    EXPECT_GT(largest, 1.3f);
    EXPECT_LT(smallest, 0.8f) << "elasticity 1 swings back past the start";
    EXPECT_GE(lowest, 5.0f - 1e-5f) << "elasticity 0 never goes behind the start";
    Frames(1);
    EXPECT_EQ(t.localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_FALSE(Tweens::IsTweening(&t));
}

TEST_F(TweenTest, PunchRotationReturnsToTheStartRotation) {
    Transform& t = GameObject::Create("pointer")->transform();
    t.SetLocalEulerAngles({0, 30, 0});
    const glm::quat start = t.localRotation();
    Tweens::PunchRotation(t, {0, 0, 45}, 0.3f);
    Frames(4);
    // Below 0.9999 the rotation is more than about 1.6 degrees off its start. The bound after the
    // last frame allows about half a degree.
    EXPECT_LT(std::abs(glm::dot(t.localRotation(), start)), 0.9999f);
    Frames(11);
    EXPECT_GT(std::abs(glm::dot(t.localRotation(), start)), 0.99999f);
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensQuietly) {
    LogCapture log;
    GameObject* bomb = GameObject::Create("bomb");
    int completed = 0, killed = 0;
    // This tween loops for ever, so nothing but the loss of its target ends it here.
    Tween pulse = Tweens::Scale(bomb->transform(), 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Tweens::Move(bomb->transform(), {0, -10, 0}, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Frames(5);
    Object::Destroy(bomb);
    Frames(3);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(completed, 0);
    // The destroyed target counts as a kill, not a completion: OnKill runs once and OnComplete
    // does not.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.message;
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b")->transform();
    Tweens::Scale(a, 2.0f, 1.0f);
    Tweens::Move(a, {1, 1, 1}, 1.0f);
    Tweens::Move(b, {1, 1, 1}, 1.0f);
    Frames(2);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    const glm::vec3 frozen = a.position();
    Frames(5);
    EXPECT_EQ(a.position(), frozen);
    EXPECT_TRUE(Tweens::IsTweening(&b));
    // Complete returns how many tweens it finished and sets the end value at once, with no frame
    // needed before the position is read.
    EXPECT_EQ(Tweens::Complete(&b), 1);
    EXPECT_EQ(b.position(), glm::vec3(1, 1, 1));
}

TEST_F(TweenTest, UnscaledDelayedCallFiresWhileTimeIsStopped) {
    int unscaled = 0, scaled = 0;
    Tweens::DelayedCall(1.5f, [&] { ++unscaled; }, true);
    Tweens::DelayedCall(1.5f, [&] { ++scaled; }, false);
    Time::SetTimeScale(0.0f);
    // 74 frames, one short of the delay. The next frame reaches 1.5 s and fires the unscaled call.
    Seconds(1.48f);
    EXPECT_EQ(unscaled, 0);
    Frames(1);
    EXPECT_EQ(unscaled, 1);
    Seconds(3.0f);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1.0f);
    // The scaled delay gained nothing while time was stopped, so it needs its full 1.5 s from
    // here.
    Seconds(1.5f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, CounterShowsWholeNumbersAndStopsWithItsLabel) {
    GameObject* label = GameObject::Create("coins");
    std::vector<int> shown;
    Tweens::Counter(label, 120, 95, 1.0f, [&](int v) { shown.push_back(v); });
    Seconds(0.5f);
    // Stops the test if nothing was shown, because back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.back(), 120);
    EXPECT_GT(shown.back(), 95);
    // Read from the back, the numbers must rise or stay equal. Repeats are allowed, since 25 steps
    // over 50 frames show some numbers twice.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "counts down";
    EXPECT_EQ(Tweens::Kill(label), 1);
    Seconds(1.0f);
    EXPECT_GT(shown.back(), 95);
}

TEST_F(TweenTest, AnchoredPositionsAndFadesOfAnyComponent) {
    FakeRect* rect = GameObject::Create("tab")->AddComponent<FakeRect>();
    Tweens::AnchorPosX(*rect, -270.0f, 0.5f).SetEase(Ease::InOutSine);
    glm::vec4 colour{1, 0.5f, 0.25f, 1};
    // Fade reaches the colour through the two lambdas. The component is passed as the target and
    // need not have a colour itself.
    Tweens::Fade(rect, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, 0.0f, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-270.0f, 20.0f));
    EXPECT_EQ(colour, glm::vec4(1, 0.5f, 0.25f, 0)) << "only the alpha fades";
}

}  // namespace
