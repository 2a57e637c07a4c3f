/*
 * Refills the state in place, a block of 624 words at a time, while _next tracks the first unread
 * word.
 */
#include "engine/core/MersenneTwister.h"

namespace {

constexpr std::uint32_t kUpper = 0x80000000u;
constexpr std::uint32_t kLower = 0x7fffffffu;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;

// Branch-free, so that the loops below vectorise.
std::uint32_t Mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t y = (upper & kUpper) | (lower & kLower);
    // 0 - 1 wraps to all ones and 0 - 0 stays zero, so kMatrix is applied just when y is odd.
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrix);
}

}  // namespace

void MersenneTwister::seed(std::uint32_t value) {
    _state[0] = value;
    for (int i = 1; i < kStateSize; ++i)
        _state[i] = 1812433253u * (_state[i - 1] ^ (_state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    // Marks the block as used up, so the first draw twists before it reads.
    _next = kStateSize;
}

void MersenneTwister::Twist() {
    auto& x = _state;
    for (int k = 0; k < kStateSize - kShift; ++k) x[k] = Mix(x[k], x[k + 1], x[k + kShift]);
    // From k = 227 the far word wraps round to x[0], which the first loop has already renewed, so
    // the loops must run in this order.
    for (int k = kStateSize - kShift; k < kStateSize - 1; ++k) x[k] = Mix(x[k], x[k + 1], x[k + kShift - kStateSize]);
    x[kStateSize - 1] = Mix(x[kStateSize - 1], x[0], x[kShift - 1]);
    _next = 0;
}

void MersenneTwister::discard(unsigned long long count) {
    // With _next = 600 and count = 30, 24 words are left: count drops to 6, the state twists and
    // _next ends at 6.
    while (count > static_cast<unsigned long long>(kStateSize - _next)) {
        count -= static_cast<unsigned long long>(kStateSize - _next);
        Twist();
    }
    _next += static_cast<int>(count);
}
