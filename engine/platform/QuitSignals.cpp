#include "engine/platform/QuitSignals.h"

#include <csignal>

#include "engine/core/Application.h"

namespace {

// Only a lock-free atomic store happens here: that much is safe inside a signal handler.
extern "C" void OnQuitSignal(int) { Application::Quit(); }

void SetHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignals::Install() {
    for (int signal : {SIGTERM, SIGINT}) SetHandler(signal, &OnQuitSignal, SA_RESETHAND | SA_RESTART);
}

void QuitSignals::Uninstall() {
    for (int signal : {SIGTERM, SIGINT}) SetHandler(signal, SIG_DFL, 0);
}
