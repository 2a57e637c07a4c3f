#pragma once

#include <array>
#include <cstdint>
#include <limits>

// The 32-bit Mersenne Twister (the sequence of std::mt19937, value for value, so that seeded runs
// and std distributions draw as before) with a discard that skips whole blocks of the state
// without tempering a value it throws away: a picture skips six draws a pixel.
class MersenneTwister {
public:
    using result_type = std::uint_fast32_t;  // as std::mt19937, so distributions take the same path

    static constexpr std::uint32_t default_seed = 5489u;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<std::uint32_t>::max(); }

    explicit MersenneTwister(std::uint32_t value = default_seed) { seed(value); }

    void seed(std::uint32_t value);
    result_type operator()() {
        if (_next >= kStateSize) Twist();
        std::uint32_t y = _state[_next++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }
    void discard(unsigned long long count);

private:
    static constexpr int kStateSize = 624;
    static constexpr int kShift = 397;

    void Twist();

    std::array<std::uint32_t, kStateSize> _state{};
    int _next = kStateSize;
};
