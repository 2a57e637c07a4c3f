/*
 * Builds ready-made tweens for Transform properties, plain numbers and delayed calls, and finds
 * running ones by target or id. The property functions pass a getter and setter to shared
 * builders, which also set the Transform as the target that Kill, Complete, Pause and Play search
 * for. Punches add a shape that swings the value out and back to its start. Searches walk the
 * manager's list, so they reach top-level tweens only.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace {

// A tween with nothing to show: its end is the call.
class DelayCore final : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void ApplySpan(int, double, double) override {}
};

// Find is used rather than Instance, so a search never creates the manager or logs an error.
template <class F>
int ForEachOn(const Object* target, F&& f) {
    TweenManager* manager = TweenManager::Find();
    if (!manager || !target) return 0;
    int count = 0;
    manager->ForEach([&](TweenCore& tween) {
        if (!tween.HasTarget(target)) return;
        f(tween);
        ++count;
    });
    return count;
}

// An id matches by type and value: the number 7 does not match the string "7", and a tween without
// an id is never found.
int KillById(const TweenId& id, bool complete) {
    TweenManager* manager = TweenManager::Find();
    if (!manager) return 0;
    int count = 0;
    manager->ForEach([&](TweenCore& tween) {
        if (!tween.HasId(id)) return;
        tween.Kill(complete);
        ++count;
    });
    return count;
}

// One axis of a vector property.
template <int Axis>
Tween AxisTween(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3), float to,
                float duration) {
    // Each step reads the whole vector again and replaces one component, so tweens on the other
    // axes can run at the same time. The lambdas hold t by reference and rely on SetTarget: Tick
    // kills the tween once t is gone.
    return Tween::To([&t, get] { return (t.*get)()[Axis]; },
                            [&t, get, set](float v) {
                                glm::vec3 value = (t.*get)();
                                value[Axis] = v;
                                (t.*set)(value);
                            },
                            to, duration)
        .SetTarget(&t);
}

Tween VectorTween(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3), glm::vec3 to,
                  float duration) {
    return Tween::To([&t, get] { return (t.*get)(); }, [&t, set](glm::vec3 v) { (t.*set)(v); }, to,
                                duration)
        .SetTarget(&t);
}

// Quaternions blend the short way round: from 0 to 270 degrees about one axis the turn is 90
// degrees in the other direction.
Tween RotationTween(Transform& t, glm::quat (Transform::*get)() const, void (Transform::*set)(glm::quat), glm::quat to,
                    float duration) {
    return Tween::To([&t, get] { return (t.*get)(); }, [&t, set](glm::quat q) { (t.*set)(q); }, to,
                                duration)
        .SetTarget(&t);
}

template <class T>
Tween PunchTween(Transform& t, std::function<T()> get, std::function<void(T)> set,
                 typename TweenerCore<T>::Shape shape, T punch, float duration) {
    auto core = std::make_unique<TweenerCore<T>>(std::move(get), std::move(set), punch, duration);
    core->SetShape(std::move(shape));
    // The default ease would bend the wave's timing; the shape needs plain elapsed progress.
    core->SetEase(Ease::Linear, Easing::DefaultOvershoot, 0.0f);
    return Tween::Adopt(std::move(core)).SetTarget(&t);
}

template <class T>
Tween PunchVector(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3),
                  glm::vec3 punch, float duration, int vibrato, float elasticity) {
    const int halfCycles = Tweens::PunchHalfCycles(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return PunchTween<glm::vec3>(
        t, [&t, get] { return (t.*get)(); }, [&t, set](glm::vec3 v) { (t.*set)(v); },
        [halfCycles, elasticity](const glm::vec3& start, const glm::vec3& by, float p) {
            return start + by * Tweens::PunchWave(p, halfCycles, elasticity);
        },
        punch, duration);
}

}  // namespace

Tween Tweens::Move(Transform& t, glm::vec3 to, float d) {
    return VectorTween(t, &Transform::position, &Transform::SetPosition, to, d);
}
Tween Tweens::MoveX(Transform& t, float to, float d) {
    return AxisTween<0>(t, &Transform::position, &Transform::SetPosition, to, d);
}
Tween Tweens::MoveY(Transform& t, float to, float d) {
    return AxisTween<1>(t, &Transform::position, &Transform::SetPosition, to, d);
}
Tween Tweens::MoveZ(Transform& t, float to, float d) {
    return AxisTween<2>(t, &Transform::position, &Transform::SetPosition, to, d);
}
Tween Tweens::LocalMove(Transform& t, glm::vec3 to, float d) {
    return VectorTween(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float d) {
    return AxisTween<0>(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float d) {
    return AxisTween<1>(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return AxisTween<2>(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tween Tweens::Scale(Transform& t, glm::vec3 to, float d) {
    return VectorTween(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
Tween Tweens::Scale(Transform& t, float to, float d) { return Scale(t, glm::vec3(to), d); }
Tween Tweens::ScaleX(Transform& t, float to, float d) {
    return AxisTween<0>(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
Tween Tweens::ScaleY(Transform& t, float to, float d) {
    return AxisTween<1>(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
Tween Tweens::ScaleZ(Transform& t, float to, float d) {
    return AxisTween<2>(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}

Tween Tweens::Rotate(Transform& t, glm::vec3 toEulerDegrees, float d) {
    // The conversion keeps an orientation, not a number of turns: a target of 360 degrees about
    // one axis is the same as 0.
    return RotateQuaternion(t, glm::quat(glm::radians(toEulerDegrees)), d);
}
Tween Tweens::LocalRotate(Transform& t, glm::vec3 toEulerDegrees, float d) {
    return LocalRotateQuaternion(t, glm::quat(glm::radians(toEulerDegrees)), d);
}
Tween Tweens::RotateQuaternion(Transform& t, glm::quat to, float d) {
    return RotationTween(t, &Transform::rotation, &Transform::SetRotation, to, d);
}
Tween Tweens::LocalRotateQuaternion(Transform& t, glm::quat to, float d) {
    return RotationTween(t, &Transform::localRotation, &Transform::SetLocalRotation, to, d);
}

// Each unit of vibrato is two half cycles per second, rounded to a whole number and at least one:
// vibrato 10 over 0.33 s gives 6.6, so 7.
int Tweens::PunchHalfCycles(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(2.0f * std::max(0, vibrato) * std::max(0.0f, duration))));
}

// A sine that fades to zero at t = 1, with its swings back past the start scaled by elasticity.
// With two half cycles and elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives -0.125;
// elasticity 0 never goes behind the start.
float Tweens::PunchWave(float t, int halfCycles, float elasticity) {
    t = std::clamp(t, 0.0f, 1.0f);
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(halfCycles) * t);
    if (swing < 0.0f) swing *= elasticity;
    return (1.0f - t) * swing;
}

Tween Tweens::PunchPosition(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return PunchVector<glm::vec3>(t, &Transform::localPosition, &Transform::SetLocalPosition, punch, d, vibrato,
                                  elasticity);
}

Tween Tweens::PunchScale(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return PunchVector<glm::vec3>(t, &Transform::localScale, &Transform::SetLocalScale, punch, d, vibrato,
                                  elasticity);
}

Tween Tweens::PunchRotation(Transform& t, glm::vec3 punchEulerDegrees, float d, int vibrato, float elasticity) {
    const int halfCycles = PunchHalfCycles(vibrato, d);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // The angles are scaled before they become a quaternion, so a punch beyond 180 degrees keeps
    // its size; the shape ignores the end quaternion. Multiplying on the right turns about the
    // start rotation's own axes.
    return PunchTween<glm::quat>(
        t, [&t] { return t.localRotation(); }, [&t](glm::quat q) { t.SetLocalRotation(q); },
        [punchEulerDegrees, halfCycles, elasticity](const glm::quat& start, const glm::quat&, float p) {
            return start * glm::quat(glm::radians(punchEulerDegrees * PunchWave(p, halfCycles, elasticity)));
        },
        glm::quat(glm::radians(punchEulerDegrees)), d);
}

// The getter returns a constant, so the count starts at `from` whatever is on show. Values are
// rounded to the nearest integer: 0 to 3 at eased progress 0.5 shows 2.
Tween Tweens::Counter(Object* target, int from, int to, float duration, std::function<void(int)> show) {
    return Tween::To([from] { return from; }, std::move(show), to, duration).SetTarget(target);
}

// No target is set, so the tween does not end with an object; what onUpdate captures has to
// outlive it.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Tween::To([from] { return from; }, std::move(onUpdate), to, duration);
}

// The delay is the length of an empty tween, so killing it early drops the call, while killing it
// with complete set makes the call early. A zero delay still waits for the next Tick.
Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    return Tween::Adopt(std::make_unique<DelayCore>(std::max(0.0f, delay)))
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

int Tweens::Kill(const Object* target, bool complete) {
    return ForEachOn(target, [complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::Kill(int id, bool complete) { return KillById(TweenId(id), complete); }
int Tweens::Kill(std::string_view id, bool complete) { return KillById(TweenId(std::string(id)), complete); }

// Tweens that completion callbacks make during this pass stay alive, because ForEach fixes the
// size at the start.
int Tweens::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->ForEach([complete](TweenCore& t) { t.Kill(complete); }) : 0;
}

// Paused tweens are completed too, and one that loops for ever ends with its current loop.
int Tweens::Complete(const Object* target) {
    return ForEachOn(target, [](TweenCore& t) { t.Complete(); });
}
int Tweens::Pause(const Object* target) {
    return ForEachOn(target, [](TweenCore& t) { t.SetPlaying(false); });
}
// Tick skips completed tweens, so this does not run a finished one again.
int Tweens::Play(const Object* target) {
    return ForEachOn(target, [](TweenCore& t) { t.SetPlaying(true); });
}
// True also for a paused tween, one still in its delay, or a finished one kept with auto-kill off.
bool Tweens::IsTweening(const Object* target) {
    return ForEachOn(target, [](TweenCore&) {}) > 0;
}
int Tweens::TotalActiveTweens() {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->activeCount() : 0;
}
