#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Reachability.h"

namespace {

// A forced answer wins over a watch that was running: its next reading must not overwrite it.
TEST(ReachabilityTest, AForcedAnswerStopsTheWatchForGood) {
    Reachability::Watch();
    Reachability::Force(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // past the watch's next reading
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    Reachability::Force(true);
    EXPECT_NE(Reachability::internetReachability(), NetworkReachability::NotReachable);
}

}  // namespace
