#pragma once

#include <initializer_list>
#include <vector>

// One point of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbours and flat beyond the ends. Used as
// a hand-shaped easing (time and value both 0..1) or as a clip's channel.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;
    // Keeps the keys sorted by time; returns the new key's index.
    int AddKey(Keyframe key);
    int length() const { return static_cast<int>(_keys.size()); }
    const std::vector<Keyframe>& keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};
