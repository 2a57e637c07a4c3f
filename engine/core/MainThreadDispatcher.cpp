/*
 * Callers append work under a mutex; the drain swaps the whole batch out and runs it in queueing
 * order.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    Queue& queue = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.work);
    }
    // Runs with the lock released, so a work item may call Enqueue without deadlocking on the
    // mutex; its work lands in the emptied queue.
    for (auto& work : batch) work();
}

size_t MainThreadDispatcher::pending() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.work.size();
}
