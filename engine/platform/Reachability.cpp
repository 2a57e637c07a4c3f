#include "engine/platform/Reachability.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace {

class Watcher {
public:
    ~Watcher() { Stop(); }

    void Start() {
        Stop();
        _online = Reachability::DesktopHasNetwork();
        _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    void Stop() {
        if (!_thread.joinable()) return;
        _thread.request_stop();
        _wake.notify_all();
        _thread.join();
    }

    std::atomic<bool> _online{true};

private:
    void Run(std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        while (!_wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; }))
            _online = Reachability::DesktopHasNetwork();
    }

    std::condition_variable_any _wake;
    std::jthread _thread;
};

Watcher& TheWatcher() {
    static Watcher watcher;
    return watcher;
}

}  // namespace

NetworkReachability Reachability::internetReachability() {
    return TheWatcher()._online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::Force(bool online) {
    Watcher& watcher = TheWatcher();
    watcher.Stop();
    watcher._online = online;
}

void Reachability::Watch() { TheWatcher().Start(); }

void Reachability::StopWatching() { TheWatcher().Stop(); }

bool Reachability::DesktopHasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        if (!each->ifa_addr || (each->ifa_flags & IFF_LOOPBACK) || !(each->ifa_flags & IFF_UP)) continue;
        const int family = each->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(interfaces);
    return found;
}
