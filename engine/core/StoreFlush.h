#pragma once

#include <functional>

// Stores that hold writes in memory register their flush here. The frame's end runs the
// `EndOfFrame` ones, so a value set in a frame is on disk when the frame ends; a pause and the way
// out (after the quit hooks) run every one, so nothing waits for a later frame that never comes.
class StoreFlush {
public:
    enum class When { EndOfFrame, PauseAndQuit };

    // Returns an id for Remove.
    static int Add(std::function<void()> flush, When when = When::PauseAndQuit);
    static void Remove(int id);

    static void EndOfFrame();
    static void All();

    // A store whose changes did not reach the disk (a full disk) reads back what the disk holds;
    // whoever shows stored values listens here, so what is shown is what is stored.
    static int AddReloadListener(std::function<void()> listener);
    static void NotifyReloaded();
};
