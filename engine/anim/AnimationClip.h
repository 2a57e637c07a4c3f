#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A call an animation makes at a point of its clip. `time` is normalised (0 the start, 1 the
// end of one pass); `functionName` picks the receivers (Animator::OnEvent).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// A motion written in code: a function of normalised time (0..1 over one pass of `length`
// seconds), played once or looping, with events along it.
class AnimationClip {
public:
    using Sampler = std::function<void(float normalizedTime)>;

    AnimationClip() = default;
    AnimationClip(float lengthSeconds, bool loop, Sampler sample)
        : _sample(std::move(sample)), _length(lengthSeconds), _loop(loop) {}

    float length() const { return _length; }
    bool isLooping() const { return _loop; }
    bool empty() const { return !_sample && _events.empty(); }
    const std::vector<AnimationEvent>& events() const { return _events; }

    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float normalizedTime, std::string functionName);

    // Shows the clip at a state's normalised time: a looping clip wraps, a single pass holds
    // its end.
    void Sample(float stateNormalizedTime) const;
    // The events a state passes moving from `from` to `to` (normalised state time, forwards),
    // in order; `includeFrom` takes an event exactly at `from` too.
    std::vector<AnimationEvent> EventsBetween(double from, double to, bool includeFrom) const;

private:
    Sampler _sample;
    std::vector<AnimationEvent> _events;  // by time
    float _length = 1.0f;
    bool _loop = false;
};
