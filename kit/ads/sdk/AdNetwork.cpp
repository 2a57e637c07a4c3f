/*
 * Runs timed jobs one after another on a single worker thread and decides how each ad request
 * ends. Schedule and Cancel edit a queue sorted by due time, Run takes jobs from its front, and
 * AdvanceFrame moves the clock when frames are counted. The queue, the frame count and the flags
 * share one mutex, which is released while a job runs so that the job can schedule or cancel
 * others.
 */
#include "kit/ads/sdk/AdNetwork.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace AdNetworkSdk {

namespace {
std::atomic<AdNetwork*> gCurrent{nullptr};
constexpr const char* kDomain = "house.adnetwork";
}  // namespace

AdNetwork* AdNetwork::Current() { return gCurrent.load(); }
void AdNetwork::SetCurrent(AdNetwork* network) { gCurrent.store(network); }

AdNetwork::AdNetwork(AdNetworkSettings settings, Options options)
    : _settings(std::move(settings)), _options(options), _random(options.seed) {
    // Started in the body, when the members that Run uses are already built.
    _worker = std::thread([this] { Run(); });
}

// Waits for a running job to finish and drops those still queued. It must not run on the worker's
// own thread, which cannot join itself.
AdNetwork::~AdNetwork() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _worker.join();
    if (Current() == this) SetCurrent(nullptr);
}

double AdNetwork::NowLocked() const {
    if (_options.frameSeconds) return static_cast<double>(_frame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

AdNetwork::JobId AdNetwork::Schedule(double delaySeconds, std::function<void()> job) {
    std::lock_guard lock(_mutex);
    const double delay = std::max(0.0, delaySeconds);
    double due;
    if (_options.frameSeconds) {
        // With 0.02 s frames a delay of 0.5 s is 25 frames, so at frame 100 it is due at 125. A
        // delay of 0 still waits one frame, which keeps a job that reschedules itself from holding
        // AdvanceFrame in the same frame.
        const double frames = std::round(delay / std::max(1e-6f, *_options.frameSeconds));
        due = static_cast<double>(_frame) + std::max(1.0, frames);
    } else {
        due = NowLocked() + delay;
    }
    // Ids grow, so jobs due at the same time run in the order they were scheduled.
    const Key key{due, _nextId++};
    _jobs.emplace(key, std::move(job));
    _keys.emplace(key.id, key);
    _wake.notify_all();
    return key.id;
}

bool AdNetwork::Cancel(JobId id) {
    std::lock_guard lock(_mutex);
    auto key = _keys.find(id);
    if (key == _keys.end()) return false;
    _jobs.erase(key->second);
    _keys.erase(key);
    // The removed job may have been the last one due, which is what AdvanceFrame waits for.
    _idle.notify_all();
    return true;
}

bool AdNetwork::IdleLocked() const { return !_running && (_jobs.empty() || _jobs.begin()->first.due > NowLocked()); }

// Does nothing in real time. Must not be called from a job: that job counts as running, so the
// wait would not end.
void AdNetwork::AdvanceFrame() {
    if (!_options.frameSeconds) return;
    std::unique_lock lock(_mutex);
    ++_frame;
    _wake.notify_all();
    _idle.wait(lock, [this] { return _stop || IdleLocked(); });
}

void AdNetwork::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        if (_jobs.empty()) {
            _wake.wait(lock);
            continue;
        }
        const Key next = _jobs.begin()->first;
        if (next.due > NowLocked()) {
            // Counted time moves only in AdvanceFrame, which notifies, so no timeout is needed
            // here.
            if (_options.frameSeconds) _wake.wait(lock);
            else _wake.wait_until(lock, _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(next.due)));
            continue;
        }
        auto job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        _keys.erase(next.id);
        // Set before the unlock; otherwise AdvanceFrame could find the queue empty and return
        // while the job is still running.
        _running = true;
        lock.unlock();
        job();
        lock.lock();
        _running = false;
        _idle.notify_all();
    }
    _idle.notify_all();
}

AdNetwork::Fill AdNetwork::DecideFill(AdFormat format, const std::string& unitId) {
    Fill fill;
    fill.responseId = "house-" + std::to_string(++_responses);
    auto fail = [&](int32_t code, const char* message) {
        fill.error = AdError{code, kDomain, message, fill.responseId, "HouseAdsAdapter"};
        return fill;
    };
    if (unitId.empty()) return fail(InvalidRequest, "Invalid request: the ad unit id is missing.");
    if (_options.offline) return fail(NetworkError, "Network error: no connection.");
    std::vector<int> fitting;
    for (int i = 0; i < static_cast<int>(_settings.Creatives.size()); ++i) {
        const auto& formats = _settings.Creatives[i].Formats;
        if (formats.empty() || std::find(formats.begin(), formats.end(), format) != formats.end()) fitting.push_back(i);
    }
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    // The draw lies in [0, 1), so a FillRate of 0 never fills. It is made even when no creative
    // fits, while a missing id or being offline returns earlier and leaves the generator
    // untouched.
    const bool filled = chance(_random) < _settings.FillRate;
    if (!filled || fitting.empty()) return fail(NoFill, "No fill.");
    // Draws a position in `fitting`, not a creative index: with {0, 2}, position 1 gives creative
    // 2.
    fill.creative = fitting[std::uniform_int_distribution<size_t>(0, fitting.size() - 1)(_random)];
    return fill;
}

const Creative* AdNetwork::CreativeAt(int index) const {
    // The index of a failed fill is -1 and gives nullptr. Other results point into the settings
    // and live as long as the network.
    if (index < 0 || index >= static_cast<int>(_settings.Creatives.size())) return nullptr;
    return &_settings.Creatives[index];
}

}  // namespace AdNetworkSdk
