#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Work handed to the main thread from other threads (SDK stand-ins call back on their own
// threads). A locked queue, drained once per frame by the engine.
class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> work);
    // Runs everything queued so far; work queued while it runs waits for the next frame.
    static void Drain();
    static size_t pending();
};
