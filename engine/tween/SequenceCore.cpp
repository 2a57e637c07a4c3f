/*
 * Plays a timeline by turning each step of sequence time into positions for its nested tweens and
 * calls to its callbacks. ApplySpan mirrors backward loops and applies the ease, ApplyTimeline
 * fires the callbacks the step crosses, and MoveTweensTo places the tweens. _cursor remembers the
 * last placement and so decides the direction of the next. Entries stay in insertion order until
 * Startup sorts them, which the later walks depend on.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace {
// Float frame times fall short of a callback's time by a hair; as close as this counts as there.
constexpr double Snap = 1e-5;
}

SequenceCore::SequenceCore() : TweenCore(0.0) { SetEase(Ease::Linear, Easing::DefaultOvershoot, 0.0f); }

void SequenceCore::Insert(double at, std::unique_ptr<TweenCore> tween) {
    at = std::max(0.0, at);
    tween->_parent = this;
    // The span must be read before the push below moves the tween away.
    _duration = std::max(_duration, at + tween->Span());
    _lastInsertTime = at;
    _entries.push_back({at, std::move(tween), nullptr});
}

void SequenceCore::InsertCallback(double at, TweenCallback callback, bool first) {
    at = std::max(0.0, at);
    _duration = std::max(_duration, at);
    _lastInsertTime = at;
    Entry entry{at, nullptr, std::move(callback)};
    if (first) _entries.insert(_entries.begin(), std::move(entry));
    else _entries.push_back(std::move(entry));
}

void SequenceCore::Shift(double by) {
    for (Entry& entry : _entries) entry.at += by;
    _duration += by;
}

// Looks at direct entries only, not inside nested sequences.
bool SequenceCore::Contains(const TweenCore* tween) const {
    for (const Entry& entry : _entries)
        if (entry.tween && entry.tween.get() == tween) return true;
    return false;
}

// The sort is stable so that entries at the same time keep their order, including a callback put
// first.
void SequenceCore::Startup() {
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
}

double SequenceCore::EasedTime(double time) const {
    if (_duration <= 0.0) return time;
    return _duration * EaseAt(static_cast<float>(time / _duration));
}

void SequenceCore::ApplySpan(int loop, double from, double to) {
    if (Backwards(loop)) {
        // In a 4 second sequence a backward step from 1 to 2 becomes 3 to 2, which sends
        // ApplyTimeline down its reverse branch.
        from = _duration - from;
        to = _duration - to;
    }
    ApplyTimeline(EasedTime(from), EasedTime(to));
}

void SequenceCore::BeginLoop(int loop) {
    if (Backwards(loop)) return;  // a Yoyo pass back starts where the last one ended
    _silent = true;
    MoveTweensTo(0.0);
    _silent = false;
    // Without this, callbacks at time 0 would fire on the first pass only.
    _includeStart = true;
}

void SequenceCore::EnterLoopFromEnd(int loop) {
    if (Backwards(loop)) return;
    _silent = true;
    MoveTweensTo(_duration);
    _silent = false;
}

void SequenceCore::ApplyTimeline(double from, double to) {
    if (to >= from) {
        for (Entry& entry : _entries) {
            if (Stopped()) return;
            if (entry.tween || entry.at > to + Snap) continue;
            // The same tolerance at both ends fires a callback once: one at 1.0 fires in a step
            // ending at 0.999995, and the step starting there leaves it out. Tweens are moved to
            // the callback's time first, so it sees the values of that moment.
            if (entry.at > from + Snap || (_includeStart && entry.at >= from - Snap)) {
                MoveTweensTo(entry.at);
                Fire(entry.callback);
            }
        }
        _includeStart = false;
    } else {
        // Going back, the start is left out and the end included: from 2 to 1, a callback at 1
        // fires and one at 2 doesn't.
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (Stopped()) return;
            if (it->tween || it->at < to - Snap || it->at >= from - Snap) continue;
            MoveTweensTo(it->at);
            Fire(it->callback);
        }
    }
    if (!Stopped()) MoveTweensTo(to);
}

void SequenceCore::MoveTweensTo(double time) {
    const bool forwards = time >= _cursor;
    _cursor = time;
    const auto place = [&](Entry& entry) {
        if (!entry.tween || Stopped()) return;
        // Going back, a tween that never started has nothing to undo.
        if (forwards ? entry.at <= time : entry.tween->HasStarted()) entry.tween->GotoLocal(time - entry.at);
    };
    // The reverse order lets the earlier tween write last. With one-second tweens at 0 and 1 on
    // one property, going back to 0.5 places the second at -0.5, then the first at 0.5, whose
    // value stays.
    if (forwards) std::for_each(_entries.begin(), _entries.end(), place);
    else std::for_each(_entries.rbegin(), _entries.rend(), place);
}
