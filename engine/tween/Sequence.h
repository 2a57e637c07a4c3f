#pragma once

#include "engine/tween/Tween.h"

class SequenceCore;

// A timeline of tweens and callbacks, itself a tween (loops, ease, delay, callbacks, kill).
// Build it before it first runs, that is within the frame that made it, and before putting it
// in another sequence; a tween put in a sequence belongs to it from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);                 // after everything so far
    Sequence& Prepend(const Tween& tween);                // before everything, moving it later
    Sequence& Join(const Tween& tween);                   // at the time of the last thing added
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float atSeconds, TweenCallback callback);

private:
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
    SequenceCore* Building(const char* operation) const;
    std::unique_ptr<TweenCore> Take(const Tween& tween, const char* operation) const;
};
