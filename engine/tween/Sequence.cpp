/*
 * Builds a timeline by editing the SequenceCore behind the handle. Each edit first asks Building
 * whether the timeline may still change; those that add a tween then have Take move its ownership
 * out of the TweenManager. That order matters, as a refused sequence must leave the tween with the
 * manager. The handle is returned either way, so call chains carry on after a refusal.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

Sequence Sequence::Create() { return Sequence(Adopt(std::make_unique<SequenceCore>())); }

SequenceCore* Sequence::Building(const char* operation) const {
    // The cast relies on Create having put a SequenceCore behind the handle. An ended sequence has
    // no core and is skipped without a warning.
    auto* sequence = static_cast<SequenceCore*>(core());
    if (!sequence) return nullptr;
    const char* problem = sequence->locked()     ? "the sequence has already started"
                          : sequence->IsNested() ? "the sequence is inside another one"
                                                 : nullptr;
    if (problem) {
        Debug::LogWarning(fmt::format("Sequence {} ignored: {}", operation, problem));
        return nullptr;
    }
    return sequence;
}

std::unique_ptr<TweenCore> Sequence::Take(const Tween& tween, const char* operation) const {
    TweenCore* nested = tween.core();
    // Building must have returned a core before this, since core() is used unchecked. The null
    // test comes first because the later ones go through nested. An endless tween would make the
    // sequence's own duration infinite.
    const char* problem = !nested                 ? "the tween is not active"
                          : core()->IsInside(nested) ? "a sequence cannot hold itself"
                          : nested->IsNested()    ? "the tween is already in a sequence"
                          : nested->HasStarted()  ? "the tween has already started"
                          : nested->FullDuration() == std::numeric_limits<double>::infinity()
                              ? "a tween looping for ever has no end to sequence after"
                              : nullptr;
    if (problem) {
        Debug::LogWarning(fmt::format("Sequence {} ignored: {}", operation, problem));
        return nullptr;
    }
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->Release(nested) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* sequence = Building("Append"))
        if (auto nested = Take(tween, "Append")) sequence->Insert(sequence->duration(), std::move(nested));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (SequenceCore* sequence = Building("Prepend"))
        if (auto nested = Take(tween, "Prepend")) {
            // Shifting first keeps the new tween at 0 and reads its span before nested is moved
            // from. Prepending 1 second to a 2 second sequence starts the old entries 1 second
            // later and makes 3 seconds in all.
            sequence->Shift(nested->Span());
            sequence->Insert(0.0, std::move(nested));
        }
    return *this;
}

// A callback counts as the last thing added but an appended interval doesn't: after a tween
// appended at 0 and AppendInterval, Join still lands at 0.
Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* sequence = Building("Join"))
        if (auto nested = Take(tween, "Join")) sequence->Insert(sequence->lastInsertTime(), std::move(nested));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (SequenceCore* sequence = Building("Insert"))
        if (auto nested = Take(tween, "Insert")) sequence->Insert(atSeconds, std::move(nested));
    return *this;
}

// An interval is extra duration, not an entry; a negative one counts as 0 so the timeline can't
// shrink.
Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Building("AppendInterval")) sequence->Extend(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* sequence = Building("PrependInterval")) sequence->Shift(std::max(0.0f, seconds));
    return *this;
}

// Adds no length, so a tween appended next starts at the callback's own time.
Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (SequenceCore* sequence = Building("AppendCallback"))
        sequence->InsertCallback(sequence->duration(), std::move(callback));
    return *this;
}

// The true puts it ahead of entries already at time 0, and nothing is shifted.
Sequence& Sequence::PrependCallback(TweenCallback callback) {
    if (SequenceCore* sequence = Building("PrependCallback")) sequence->InsertCallback(0.0, std::move(callback), true);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
    if (SequenceCore* sequence = Building("InsertCallback"))
        sequence->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

