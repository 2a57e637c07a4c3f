#pragma once

// SIGTERM and SIGINT ask the game to quit, as closing the window does: the frame ends, the quit
// hooks run and the stores are flushed. A second signal while quitting ends the process at once.
class QuitSignals {
public:
    static void Install();
    static void Uninstall();
};
