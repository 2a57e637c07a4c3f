#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>

#include "kit/ads/sdk/AdNetworkSettings.h"

namespace AdNetworkSdk {

// The local ad network: one worker thread that runs every timed job of the SDK (loads, the
// events of a show, rewards) and so delivers every event on its own thread, as a phone's ads
// SDK does. With `frameSeconds` set, time counts game frames (`AdvanceFrame`), so that a run
// with a forced frame time repeats exactly: a frame ends only after the jobs due in it ran.
class AdNetwork {
public:
    struct Options {
        bool offline = false;                // every load fails with the "no connection" error
        std::optional<float> frameSeconds;   // count frames of this length instead of real time
        uint32_t seed = 1;                   // the fill decisions' generator
    };
    using JobId = uint64_t;

    AdNetwork(AdNetworkSettings settings, Options options);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The running network, or nullptr before MobileAds starts one.
    static AdNetwork* Current();
    static void SetCurrent(AdNetwork* network);

    // Runs `job` on the network's thread after `delaySeconds` (at least one frame when counting
    // frames). Safe from any thread.
    JobId Schedule(double delaySeconds, std::function<void()> job);
    // True when the job had not started; it then never runs.
    bool Cancel(JobId id);
    // Counting frames: one frame passed. Returns once every job due by now has run.
    void AdvanceFrame();
    bool countsFrames() const { return _options.frameSeconds.has_value(); }
    bool OnNetworkThread() const { return std::this_thread::get_id() == _worker.get_id(); }

    const AdNetworkSettings& settings() const { return _settings; }
    bool offline() const { return _options.offline; }

    // The outcome of one load request. Network thread only (it owns the generator).
    struct Fill {
        std::optional<AdError> error;
        int creative = -1;
        std::string responseId;
    };
    Fill DecideFill(AdFormat format, const std::string& unitId);
    const Creative* CreativeAt(int index) const;

private:
    struct Key {
        double due;
        JobId id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };

    double NowLocked() const;
    bool IdleLocked() const;
    void Run();

    const AdNetworkSettings _settings;
    const Options _options;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::map<Key, std::function<void()>> _jobs;
    std::unordered_map<JobId, Key> _keys;
    JobId _nextId = 1;
    int64_t _frame = 0;
    bool _running = false;
    bool _stop = false;

    std::mt19937 _random;  // network thread only
    uint64_t _responses = 0;
    std::thread _worker;
};

}  // namespace AdNetworkSdk
