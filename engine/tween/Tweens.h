#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class Object;
class Transform;

// Ready-made tweens of the common properties, each targeting the object it moves (so that
// `Tweens::Kill(&transform)` stops them and they end when it dies), and the lookups by target
// and id. Rotations take the short way round. Punches shake a property about its current value
// and come back to it exactly; their default ease is Linear.
class Tweens {
public:
    static Tween Move(Transform& transform, glm::vec3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveZ(Transform& transform, float to, float duration);
    static Tween Scale(Transform& transform, glm::vec3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    static Tween ScaleX(Transform& transform, float to, float duration);
    static Tween ScaleY(Transform& transform, float to, float duration);
    static Tween ScaleZ(Transform& transform, float to, float duration);
    static Tween Rotate(Transform& transform, glm::vec3 toEulerDegrees, float duration);
    static Tween LocalRotate(Transform& transform, glm::vec3 toEulerDegrees, float duration);
    static Tween RotateQuaternion(Transform& transform, glm::quat to, float duration);
    static Tween LocalRotateQuaternion(Transform& transform, glm::quat to, float duration);

    // `vibrato`: oscillations per second; `elasticity` 0..1: how far it swings back past the
    // start (0 not at all, 1 as far as the punch).
    static Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, glm::vec3 punchEulerDegrees, float duration,
                               int vibrato = 10, float elasticity = 1.0f);

    // A rectangle's anchored position (any type with anchoredPosition()/SetAnchoredPosition).
    template <class R> static Tween AnchorPos(R& rect, glm::vec2 to, float duration);
    template <class R> static Tween AnchorPosX(R& rect, float to, float duration);
    template <class R> static Tween AnchorPosY(R& rect, float to, float duration);
    // A colour (any type with +, - and * float) or its alpha `.a`, read and written through
    // the owner's accessors.
    template <class C, class G, class S>
    static Tween Color(Object* target, G getter, S setter, C to, float duration);
    template <class G, class S>
    static Tween Fade(Object* target, G getter, S setter, float toAlpha, float duration);

    // Whole numbers from `from` to `to`, shown through `show` (a text counter).
    static Tween Counter(Object* target, int from, int to, float duration, std::function<void(int)> show);
    // A plain number from `from` to `to`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls `callback` once, `delay` seconds from now.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    // Each returns how many top-level tweens it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int TotalActiveTweens();

    // The offset of a punch at progress t (0..1): starts and ends at 0, swings `halfCycles`
    // times with a linearly fading strength.
    static float PunchWave(float t, int halfCycles, float elasticity);
    static int PunchHalfCycles(int vibrato, float duration);
};

template <class R>
Tween Tweens::AnchorPos(R& rect, glm::vec2 to, float duration) {
    return Tween::To([&rect] { return glm::vec2(rect.anchoredPosition()); },
                                [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, to, duration)
        .SetTarget(&rect);
}

template <class R>
Tween Tweens::AnchorPosX(R& rect, float to, float duration) {
    return Tween::To([&rect] { return rect.anchoredPosition().x; },
                            [&rect](float x) {
                                glm::vec2 p = rect.anchoredPosition();
                                p.x = x;
                                rect.SetAnchoredPosition(p);
                            },
                            to, duration)
        .SetTarget(&rect);
}

template <class R>
Tween Tweens::AnchorPosY(R& rect, float to, float duration) {
    return Tween::To([&rect] { return rect.anchoredPosition().y; },
                            [&rect](float y) {
                                glm::vec2 p = rect.anchoredPosition();
                                p.y = y;
                                rect.SetAnchoredPosition(p);
                            },
                            to, duration)
        .SetTarget(&rect);
}

template <class C, class G, class S>
Tween Tweens::Color(Object* target, G getter, S setter, C to, float duration) {
    return Tween::To(std::move(getter), std::move(setter), to, duration).SetTarget(target);
}

template <class G, class S>
Tween Tweens::Fade(Object* target, G getter, S setter, float toAlpha, float duration) {
    return Tween::To([getter] { return static_cast<float>(getter().a); },
                            [getter, setter](float a) {
                                auto color = getter();
                                color.a = a;
                                setter(color);
                            },
                            toAlpha, duration)
        .SetTarget(target);
}
