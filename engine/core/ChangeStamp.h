#pragma once

#include <atomic>
#include <cstdint>

// A number that is never handed out twice in a run. Whatever changes takes a fresh one, so a
// copy made from a thing remembers its stamp and knows itself stale when the stamps differ, even
// if the thing was replaced by another at the same address.
class ChangeStamp {
public:
    static uint64_t Next() {
        static std::atomic<uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
};
