/*
 * Decides when suspended coroutines go on and when they are destroyed instead. One that waits for
 * a frame, a time or a predicate sits in the scheduler until Run finds it due; one that waits for
 * another task sits in that task's continuations until Complete. Both paths ask MayResume first.
 * Destroying an unfinished coroutine also destroys those waiting on it, through its promise's
 * destructor.
 */
#include "engine/core/Task.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

bool TaskStateBase::MayResume() const {
    if (stopped) return false;
    if (!owner) return true;
    auto* component = static_cast<Component*>(owner->object);
    if (!component) return false;
    const GameObject& object = component->gameObject();
    // The epochs catch what the present state hides: an object switched off and on again is
    // active, but its old routines stay ended.
    return object.activeInHierarchy() && object.activationEpoch() == ownerEpoch &&
           component->routineEpoch() == ownerStopEpoch;
}

void TaskStateBase::AdoptOwner(const LifelinePtr& newOwner, uint32_t epoch, uint32_t stopEpoch) {
    // Follows the chain of awaited tasks and stops at the first that is done or already has an
    // owner, so a task started by another component keeps its own.
    for (TaskStateBase* state = this; state && !state->done && !state->owner;) {
        state->owner = newOwner;
        state->ownerEpoch = epoch;
        state->ownerStopEpoch = stopEpoch;
        auto next = state->awaiting.lock();
        state = next.get();
    }
}

void TaskStateBase::Complete() {
    // Set before anyone is resumed, because Result throws for a task that is not done.
    done = true;
    auto waiting = std::move(continuations);
    continuations.clear();
    if (routine && error && waiting.empty())
        if (auto* component = owner ? static_cast<Component*>(owner->object) : nullptr)
            LogRoutineError(component->gameObject().name());
    for (auto& continuation : waiting) {
        if (continuation.state && !continuation.state->MayResume()) continuation.handle.destroy();
        else continuation.handle.resume();
    }
}

void TaskStateBase::LogRoutineError(const std::string& objectName) const {
    std::string what = "an unknown error";
    // An exception_ptr can only be read by rethrowing it; what is not a std::exception keeps the
    // default text.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("A routine of '" + objectName + "' stopped with an error: " + what);
}

void TaskStateBase::CancelContinuations() {
    auto waiting = std::move(continuations);
    continuations.clear();
    for (auto& continuation : waiting) continuation.handle.destroy();
}

RoutineScheduler* RoutineScheduler::Current() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("a Task waited while no Engine is running");
    return &engine->routines();
}

void RoutineScheduler::Wait(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> state,
                            WaitKind kind, double seconds, std::function<bool()> predicate) {
    double due = 0.0;
    if (kind == WaitKind::GameTime) due = Time::time() + seconds;
    if (kind == WaitKind::RealTime) due = Time::unscaledTime() + seconds;
    _waits.push_back({handle, std::move(state), kind, due, static_cast<uint64_t>(Time::frameCount()),
                      std::move(predicate)});
}

bool RoutineScheduler::IsDue(const PendingWait& wait) const {
    // A wait of 0 seconds made in frame 10 is thus due in frame 11 at the earliest.
    if (static_cast<uint64_t>(Time::frameCount()) <= wait.frame) return false;  // at least one frame
    switch (wait.kind) {
        case WaitKind::NextFrame: return true;
        // The tolerance keeps float frame times from costing a whole frame.
        case WaitKind::GameTime: return Time::time() + 1e-5 >= wait.due;
        case WaitKind::RealTime: return Time::unscaledTime() + 1e-5 >= wait.due;
        // An empty predicate counts as met.
        case WaitKind::Until: return !wait.predicate || wait.predicate();
    }
    return true;
}

void RoutineScheduler::Run() {
    // Resumed coroutines register new waits while this loop runs, so it walks a list of its own
    // and `_waits` collects the new ones beside those not yet due.
    auto waits = std::move(_waits);
    _waits.clear();
    for (auto& wait : waits) {
        if (wait.state && !wait.state->MayResume()) {
            wait.handle.destroy();
        } else if (IsDue(wait)) {
            wait.handle.resume();
        } else {
            _waits.push_back(std::move(wait));
        }
    }
}

void RoutineScheduler::Clear() {
    // Destroying a frame runs the destructors of its locals, which may queue further waits; hence
    // the loop until none is left.
    while (!_waits.empty()) {
        auto waits = std::move(_waits);
        _waits.clear();
        for (auto& wait : waits) wait.handle.destroy();
    }
}

RoutineScheduler::~RoutineScheduler() { Clear(); }
