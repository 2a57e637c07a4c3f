#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/services/AnalyticsParameter.h"

namespace TremoGameKit::Analytics {

// The game's way to the analytics back end. A call returns at once and never fails; the event
// goes out once the back end's start-up has finished (in the caller's frame when it already
// has). Events logged earlier wait in one bounded queue, oldest first; after a failed start-up
// they are dropped, with one log line.
class AnalyticsKit {
public:
    using Parameters = std::vector<std::shared_ptr<const AnalyticsParameter>>;

    static inline bool DebugLogEnabled = false;
    static constexpr size_t kPendingAtMost = 512;

    static void LogEvent(const std::string& name);
    // Empty entries are skipped.
    static void LogEvent(const std::string& name, const Parameters& parameters);

    // The start-up's side: send what waited, or drop it.
    static void SendPending();
    static void DropPending();
    static size_t pendingCount();
    // Forgets waiting events and the failure line (a new run in the same process: tests).
    static void Reset();
};

}  // namespace TremoGameKit::Analytics
