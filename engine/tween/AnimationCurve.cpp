/*
 * Keeps keyframes sorted by time as they are added, so that Evaluate can find the two around a
 * time by binary search and blend their values and tangents.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

// From (0, 0) to (2, 1) the slope is 0.5 on both inner sides, which makes the cubic a straight
// line; equal times get slope 0 instead of a division by zero.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return {{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

// Zero slopes reduce the cubic to 3u^2 - 2u^3: a quarter of the time gives 0.15625 of the rise.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return {{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

// A key goes after others of the same time, so at an inner time shared by two keys Evaluate
// returns the value of the one added later.
int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // With time strictly between the first and last keys, next is neither begin() nor end(), so
    // next - 1 exists.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Hermite basis; tangents are slopes per unit of time, so they scale with the span.
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * a.value + (u3 - 2.0f * u2 + u) * span * a.outTangent +
           (-2.0f * u3 + 3.0f * u2) * b.value + (u3 - u2) * span * b.inTangent;
}
