/*
 * Answers whether the machine is online from a single atomic flag, so a query is one load and
 * never touches the system. The flag is fixed by Force or refreshed about once a second by a
 * detached thread that scans the network interfaces. Force, Watch and StopWatching all go through
 * StopWatch first, which takes the running watch out of the shared state and tells its thread to
 * end. Each start makes a fresh Watch object, so an earlier thread cannot be revived by a later
 * start.
 */
#include "engine/platform/Reachability.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One watching thread's state. The thread holds it too and is never joined: a reading stuck in
// the kernel must not hold up the game's exit.
struct Watch {
    // Guards `stop`, which the thread also checks just before it publishes a reading.
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
};

struct State {
    // Online until Force or Watch says otherwise, so a run that calls neither sees a fixed answer.
    std::atomic<bool> online{true};
    std::shared_ptr<Watch> watch;  // the running watch, if any
    // Guards the `watch` pointer only; `online` is atomic and is read without it.
    std::mutex mutex;
};

State& TheState() {
    static State state;
    return state;
}

// Once this returns, the old thread writes `online` no more. The pointer is taken under the
// state's lock and the flag set under the watch's own, so the two locks are never held together.
void StopWatch(State& state) {
    std::shared_ptr<Watch> watch;
    {
        std::lock_guard lock(state.mutex);
        watch = std::move(state.watch);
    }
    if (!watch) return;
    {
        std::lock_guard lock(watch->mutex);
        watch->stop = true;
    }
    watch->wake.notify_all();
}

void RunWatch(std::shared_ptr<Watch> watch) {
    std::unique_lock lock(watch->mutex);
    // A timeout gives false and leads to a reading; a stop gives true and ends the loop.
    while (!watch->wake.wait_for(lock, std::chrono::seconds(1), [&] { return watch->stop; })) {
        // The reading runs unlocked, or StopWatch would wait behind a slow system call.
        lock.unlock();
        const bool online = Reachability::DesktopHasNetwork();
        lock.lock();
        // A stop may have come during the reading; dropping the late result keeps it from
        // overwriting a forced answer.
        if (!watch->stop) TheState().online = online;
    }
}

std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool HasIPv4Address(int probe, const std::string& name) {
    // Zero-filled, and at most IFNAMSIZ - 1 characters are copied, so the name stays terminated.
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    return ioctl(probe, SIOCGIFADDR, &request) == 0;
}

// /proc/net/if_inet6: address, index, prefix length, scope, flags, name; scope 00 is global.
bool HasGlobalIPv6Address(const std::string& name) {
    std::ifstream in("/proc/net/if_inet6");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string address, index, prefix, scope, flags, interface;
        if (fields >> address >> index >> prefix >> scope >> flags >> interface && interface == name && scope == "00")
            return true;
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::internetReachability() {
    return TheState().online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::Force(bool online) {
    State& state = TheState();
    StopWatch(state);
    state.online = online;
}

void Reachability::Watch() {
    State& state = TheState();
    StopWatch(state);
    // The first reading is made on the caller's thread, so the answer is current when Watch
    // returns.
    state.online = DesktopHasNetwork();
    auto watch = std::make_shared<::Watch>();
    {
        std::lock_guard lock(state.mutex);
        state.watch = watch;
    }
    std::thread(RunWatch, std::move(watch)).detach();
}

void Reachability::StopWatching() { StopWatch(TheState()); }

// Plain file reads and one ioctl per interface: nothing here can wait on the network.
bool Reachability::DesktopHasNetwork() {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    bool found = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
        const std::string name = entry.path().filename().string();
        unsigned long flags = 0;
        try {
            // The flags are hexadecimal text: 0x1003 has the up bit and is considered, 0x9 has the
            // loopback bit and is skipped. An unreadable file gives an empty line, which makes
            // stoul throw and skips the interface.
            flags = std::stoul(ReadLine(entry.path() / "flags"), nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP)) continue;
        // Without a probe socket the IPv6 check can still find an address.
        if ((probe >= 0 && HasIPv4Address(probe, name)) || HasGlobalIPv6Address(name)) {
            found = true;
            break;
        }
    }
    if (probe >= 0) close(probe);
    return found;
}
