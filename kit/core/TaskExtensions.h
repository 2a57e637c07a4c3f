#pragma once

#include <utility>

#include "engine/core/Task.h"

namespace TremoGameKit::Extensions {

// Two ways of letting an asynchronous operation fail quietly.
class TaskExtensions {
public:
    // Waits for `task` in the background; a failure or cancellation is dropped without a log line.
    template <class T>
    static void Catch(Task<T> task) {
        static_cast<void>(Swallow(std::move(task)));
    }

    // The task's result, or the empty value when it fails; never fails itself.
    template <class T>
    static Task<T> CatchToNull(Task<T> task) {
        try {
            co_return co_await task;
        } catch (...) {
            co_return T{};
        }
    }

private:
    template <class T>
    static Task<void> Swallow(Task<T> task) {
        try {
            static_cast<void>(co_await task);
        } catch (...) {
        }
    }
};

}  // namespace TremoGameKit::Extensions
