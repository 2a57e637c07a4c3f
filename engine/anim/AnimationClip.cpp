#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace {
// A long frame over a short looping clip passes its events many times; show a bounded number.
constexpr int MaxPassesPerStep = 16;
// Float frame times fall short of a point by a hair; as close as this counts as there.
constexpr double Snap = 1e-5;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, 1.0f);
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string functionName) {
    return AddEvent(AnimationEvent{normalizedTime, std::move(functionName), {}, 0.0f, 0});
}

void AnimationClip::Sample(float stateNormalizedTime) const {
    if (!_sample) return;
    const float t = _loop ? stateNormalizedTime - std::floor(stateNormalizedTime) : stateNormalizedTime;
    _sample(std::clamp(t, 0.0f, 1.0f));
}

std::vector<AnimationEvent> AnimationClip::EventsBetween(double from, double to, bool includeFrom) const {
    std::vector<AnimationEvent> passed;
    if (_events.empty() || to < from) return passed;
    const double firstPass = std::floor(from);
    const double lastPass = _loop ? std::floor(to + Snap) : 0.0;
    for (double pass = _loop ? firstPass : 0.0; pass <= lastPass && pass < firstPass + MaxPassesPerStep; ++pass)
        for (const AnimationEvent& event : _events) {
            const double at = pass + event.time;
            if ((at > from + Snap || (includeFrom && at >= from - Snap)) && at <= to + Snap) passed.push_back(event);
        }
    return passed;
}
