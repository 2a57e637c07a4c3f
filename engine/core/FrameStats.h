#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

// The run's frame times and draw calls, summarised as mean, 99th percentile and maximum per
// phase, with the slowest frames kept whole. Constant memory and a few additions per frame:
// the percentile comes from a histogram of 5 % wide buckets, so it is good to about 5 %.
class FrameStats {
public:
    static constexpr int WorstFramesKept = 5;

    void Add(long frame, const FrameProfile& profile, int drawCalls);
    long frames() const { return _frames; }
    // {"frames", "phases": {name: {mean, p99, max}}, "total", "draw_calls", "worst_frames": [...]}
    nlohmann::json Summary() const;

    // A distribution of non-negative values, for its mean, percentiles and maximum.
    class Distribution {
    public:
        void Add(double value);
        double Mean() const { return _count ? _sum / static_cast<double>(_count) : 0.0; }
        double Max() const { return _max; }
        // The value below which `share` of the samples lie, to within one bucket.
        double Percentile(double share) const;
        nlohmann::json Summary() const;

    private:
        static constexpr int Buckets = 400;
        std::array<uint32_t, Buckets> _counts{};
        uint64_t _count = 0;
        double _sum = 0.0;
        double _max = 0.0;
    };

private:
    struct Frame {
        long number = 0;
        double totalMs = 0.0;
        FrameProfile profile;
        int drawCalls = 0;
    };

    std::array<Distribution, FrameProfile::Count> _phases;
    Distribution _total;
    Distribution _drawCalls;
    std::vector<Frame> _worst;  // slowest first
    long _frames = 0;
};
