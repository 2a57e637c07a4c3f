/*
 * Condenses frame timings into fixed-size histograms and a short list of the slowest frames, then
 * reports both as JSON. Each added frame feeds one distribution per phase, one for the sum of the
 * phases and one for draw calls. Percentiles are read back from bucket edges, while mean and
 * maximum come from exact running values.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace {

// Bucket 0 holds everything up to the smallest edge; edges then grow by 5 %.
constexpr double kSmallest = 1e-4;
constexpr double kGrowth = 1.05;

// A value of 1.0 gives log(10000) / log(1.05), about 188.8, hence bucket 189, which spans roughly
// 0.963 to 1.011.
int BucketOf(double value) {
    if (value <= kSmallest) return 0;
    return 1 + static_cast<int>(std::log(value / kSmallest) / std::log(kGrowth));
}

double UpperEdge(int bucket) { return kSmallest * std::pow(kGrowth, bucket); }

}  // namespace

void FrameStats::Distribution::Add(double value) {
    value = std::max(0.0, value);
    // Values beyond the last edge share the final bucket; _max still records them exactly.
    ++_counts[std::min(BucketOf(value), Buckets - 1)];
    ++_count;
    _sum += value;
    _max = std::max(_max, value);
}

double FrameStats::Distribution::Percentile(double share) const {
    if (_count == 0) return 0.0;
    // The rank of the sample sought: for 150 samples and a share of 0.99, 148.5 rounds up to the
    // 149th smallest.
    const double wanted = std::ceil(share * static_cast<double>(_count));
    uint64_t seen = 0;
    for (int bucket = 0; bucket < Buckets; ++bucket) {
        seen += _counts[bucket];
        // A bucket's upper edge can exceed every sample in it, so the maximum caps it: if all
        // samples are 1.0, the answer is 1.0 and not 1.011.
        if (static_cast<double>(seen) >= wanted) return std::min(UpperEdge(bucket), _max);
    }
    return _max;
}

nlohmann::json FrameStats::Distribution::Summary() const {
    return {{"mean", Mean()}, {"p99", Percentile(0.99)}, {"max", Max()}};
}

void FrameStats::Add(long frame, const FrameProfile& profile, int drawCalls) {
    ++_frames;
    double total = 0.0;
    for (int phase = 0; phase < FrameProfile::Count; ++phase) {
        _phases[phase].Add(profile.ms[phase]);
        total += profile.ms[phase];
    }
    _total.Add(total);
    _drawCalls.Add(drawCalls);
    // Once the list is full, a frame that only ties with the fastest one kept is dropped.
    if (static_cast<int>(_worst.size()) == WorstFramesKept && total <= _worst.back().totalMs) return;
    const Frame entry{frame, total, profile, drawCalls};
    // Finds the first strictly faster frame, which keeps the list in descending order with ties in
    // order of arrival: 20 goes into 30, 20, 10 just before the 10.
    auto at = std::upper_bound(_worst.begin(), _worst.end(), total,
                               [](double t, const Frame& f) { return t > f.totalMs; });
    _worst.insert(at, entry);
    if (static_cast<int>(_worst.size()) > WorstFramesKept) _worst.pop_back();
}

nlohmann::json FrameStats::Summary() const {
    nlohmann::json phases = nlohmann::json::object();
    for (int phase = 0; phase < FrameProfile::Count; ++phase) phases[FrameProfile::Name(phase)] = _phases[phase].Summary();
    nlohmann::json worst = nlohmann::json::array();
    for (const Frame& frame : _worst) {
        nlohmann::json ms = nlohmann::json::object();
        for (int phase = 0; phase < FrameProfile::Count; ++phase) ms[FrameProfile::Name(phase)] = frame.profile.ms[phase];
        worst.push_back({{"frame", frame.number},
                         {"total_ms", frame.totalMs},
                         {"fixed_steps", frame.profile.fixedSteps},
                         {"draw_calls", frame.drawCalls},
                         {"phases", ms}});
    }
    return {{"frames", _frames},
            {"unit", "ms"},
            {"phases", phases},
            {"total", _total.Summary()},
            {"draw_calls", _drawCalls.Summary()},
            {"worst_frames", worst}};
}
