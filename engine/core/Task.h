#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

// Coroutines on the main thread. A `Task<T>` starts at once (it runs until its first wait before
// the call returns), resumes on the main thread, and completes with a value or an error. Waits:
// `co_await NextFrame{}`, `WaitForSeconds{s}` (game time), `WaitForSecondsRealtime{s}`,
// `WaitUntil{predicate}` (checked once per frame), or another task.
//
// A task started with `Component::StartCoroutine` is a routine: it ends, silently, when its
// component's object is destroyed or deactivated, and so does every task it is waiting on that
// nobody else started. An error that ends a routine has nobody to reach, so it is logged.

struct TaskStateBase;

struct TaskContinuation {
    std::coroutine_handle<> handle;
    std::shared_ptr<TaskStateBase> state;  // of the waiting coroutine, to test its owner
};

struct TaskStateBase {
    bool done = false;
    bool stopped = false;
    std::exception_ptr error;
    LifelinePtr owner;  // the component running it as a routine, if any
    uint32_t ownerEpoch = 0;      // the owner's object activation count when started
    uint32_t ownerStopEpoch = 0;  // the owner's StopAllCoroutines count when started
    std::vector<TaskContinuation> continuations;
    std::weak_ptr<TaskStateBase> awaiting;  // the task this one is suspended on, if any
    bool routine = false;  // started by StartCoroutine: nobody reads its result, so errors are logged

    // Makes `owner` the owner of this task and of the tasks it waits on that have none.
    void AdoptOwner(const LifelinePtr& newOwner, uint32_t epoch, uint32_t stopEpoch);

    // False once the routine was stopped or its owner died or was deactivated.
    bool MayResume() const;
    void Complete();
    // A routine's error has no awaiter to reach: it goes to the log instead of vanishing.
    void LogRoutineError(const std::string& objectName) const;
    void CancelContinuations();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

struct TaskPromiseBase {
    std::shared_ptr<TaskStateBase> base;

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct FinalAwaiter {
            TaskStateBase* state;
            bool await_ready() noexcept {
                state->Complete();
                return true;  // never suspend: the frame frees itself
            }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() noexcept {}
        };
        return FinalAwaiter{base.get()};
    }
    void unhandled_exception() noexcept { base->error = std::current_exception(); }
    ~TaskPromiseBase() {
        // Destroyed before finishing (its routine ended): whoever waits on it ends too.
        if (base && !base->done) base->CancelContinuations();
    }
};

// Suspension points register with the engine's routine scheduler.
class RoutineScheduler {
public:
    enum class WaitKind { NextFrame, GameTime, RealTime, Until };

    static RoutineScheduler* Current();

    void Wait(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> state, WaitKind kind,
              double seconds, std::function<bool()> predicate);
    // Resumes every wait that is due. Waits registered meanwhile are checked next frame.
    void Run();
    void Clear();
    size_t pendingCount() const { return _waits.size(); }

    ~RoutineScheduler();

private:
    struct PendingWait {
        std::coroutine_handle<> handle;
        std::shared_ptr<TaskStateBase> state;
        WaitKind kind;
        double due;
        uint64_t frame;
        std::function<bool()> predicate;
    };
    bool IsDue(const PendingWait& wait) const;

    std::vector<PendingWait> _waits;
};

template <class T>
class Task;

template <class T>
struct TaskPromise : TaskPromiseBase {
    TaskPromise() { base = std::make_shared<TaskState<T>>(); }
    TaskState<T>& state() { return static_cast<TaskState<T>&>(*base); }
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) { state().value.emplace(std::forward<U>(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    TaskPromise() { base = std::make_shared<TaskState<void>>(); }
    Task<void> get_return_object();
    void return_void() {}
};

// Handle on a running routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}
    bool IsRunning() const { return _state && !_state->done && _state->MayResume(); }
    void Stop() { if (_state) _state->stopped = true; }

private:
    std::shared_ptr<TaskStateBase> _state;
};

namespace TaskDetail {
// The waiting coroutine's state, so its owner can be tested before it is resumed.
template <class P>
std::shared_ptr<TaskStateBase> StateOf(std::coroutine_handle<P> handle) {
    if constexpr (std::is_base_of_v<TaskPromiseBase, P>) return handle.promise().base;
    else return nullptr;
}
}  // namespace TaskDetail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    // A task that is already complete.
    template <class U = T>
    static Task FromResult(U value) requires(!std::is_void_v<T>) {
        auto state = std::make_shared<TaskState<T>>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(state);
    }

    bool valid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error != nullptr; }
    std::exception_ptr error() const { return _state ? _state->error : nullptr; }
    const std::shared_ptr<TaskState<T>>& state() const { return _state; }

    // The result of a completed task; rethrows its error.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task::Result read before the task completed");
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    bool await_ready() const noexcept { return !_state || _state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        auto waitingState = TaskDetail::StateOf(waiting);
        if (waitingState) {
            waitingState->awaiting = _state;
            if (waitingState->owner)
                _state->AdoptOwner(waitingState->owner, waitingState->ownerEpoch, waitingState->ownerStopEpoch);
        }
        _state->continuations.push_back({waiting, std::move(waitingState)});
    }
    decltype(auto) await_resume() const {
        if (!_state) {
            if constexpr (std::is_void_v<T>) return;
            else throw std::logic_error("awaited an empty Task");
        }
        return Result();
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::static_pointer_cast<TaskState<T>>(base));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::static_pointer_cast<TaskState<void>>(base));
}

namespace TaskDetail {
struct SchedulerAwaiter {
    RoutineScheduler::WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        RoutineScheduler::Current()->Wait(handle, StateOf(handle), kind, seconds, std::move(predicate));
    }
    void await_resume() const noexcept {}
};
}  // namespace TaskDetail

struct NextFrame : TaskDetail::SchedulerAwaiter {
    NextFrame() : SchedulerAwaiter{RoutineScheduler::WaitKind::NextFrame, 0.0, {}} {}
};
struct WaitForSeconds : TaskDetail::SchedulerAwaiter {
    explicit WaitForSeconds(double s) : SchedulerAwaiter{RoutineScheduler::WaitKind::GameTime, s, {}} {}
};
struct WaitForSecondsRealtime : TaskDetail::SchedulerAwaiter {
    explicit WaitForSecondsRealtime(double s) : SchedulerAwaiter{RoutineScheduler::WaitKind::RealTime, s, {}} {}
};
struct WaitUntil : TaskDetail::SchedulerAwaiter {
    explicit WaitUntil(std::function<bool()> p)
        : SchedulerAwaiter{RoutineScheduler::WaitKind::Until, 0.0, std::move(p)} {}
};
