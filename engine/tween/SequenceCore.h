#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

// A timeline of nested tweens and callbacks. It owns its nested tweens; they start (capture
// their start values) when the timeline first reaches them, so a tween placed after another
// one on the same property starts where that one ended.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Building is possible until the sequence first runs.
    bool locked() const { return HasStarted(); }
    void Insert(double at, std::unique_ptr<TweenCore> tween);
    void InsertCallback(double at, TweenCallback callback, bool first = false);
    void Shift(double by);  // moves everything later: what a prepend makes room with
    void Extend(double by) { _duration += by; }
    double lastInsertTime() const { return _lastInsertTime; }
    bool Contains(const TweenCore* tween) const;

protected:
    void Startup() override;
    void ApplySpan(int loop, double from, double to) override;
    void BeginLoop(int loop) override;
    void EnterLoopFromEnd(int loop) override;
    void Rewound() override { _includeStart = true; }

private:
    struct Entry {
        double at;
        std::unique_ptr<TweenCore> tween;  // or else
        TweenCallback callback;
    };

    double EasedTime(double time) const;
    void ApplyTimeline(double from, double to);
    void MoveTweensTo(double time);
    bool Stopped() const { return !IsActive(); }

    std::vector<Entry> _entries;  // in time order once started
    double _cursor = 0.0;         // where the nested tweens were last put
    double _lastInsertTime = 0.0;
    bool _includeStart = true;    // callbacks exactly at the start of a fresh pass fire too
};
