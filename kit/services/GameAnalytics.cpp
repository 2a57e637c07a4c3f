/*
 * Turns progression, design and ad reports into named events with JSON parameters and passes them
 * all through Send. Before Initialize, Send queues them; Initialize marks the client as started
 * and delivers the queue oldest first, and from then on events go straight out. The queue and the
 * flags live in one process-wide object, which Reset replaces with a fresh one.
 */
#include "kit/services/GameAnalytics.h"

#include <deque>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "kit/services/AnalyticsJournal.h"

namespace TremoGameKit::Analytics {

namespace {

struct Event {
    std::string name;
    nlohmann::json params;
};

// The client library's own state: whether it was started and what waits for it.
struct Client {
    static constexpr size_t kHeldAtMost = 256;
    bool initialized = false;
    bool overflowLogged = false;
    std::deque<Event> held;
};

// Built on first use, so it is there however early an event is reported.
Client& TheClient() {
    static Client client;
    return client;
}

void Deliver(const Event& event) {
    Report::Write("analytics", {{"service", "gameanalytics"}, {"name", event.name}, {"params", event.params}});
    // Without a current journal the event reaches the run report alone.
    if (AnalyticsJournal* journal = AnalyticsJournal::Current()) journal->Append("gameanalytics", event.name, event.params);
}

void Send(Event event) {
    Client& client = TheClient();
    if (client.initialized) return Deliver(event);
    // With 256 events held, the 257th pushes out the first, so the queue keeps the newest 256.
    if (client.held.size() >= Client::kHeldAtMost) {
        client.held.pop_front();
        if (!client.overflowLogged)
            Debug::LogWarning("GameAnalytics - more than 256 events before start-up; the oldest are dropped");
        // Cleared by Reset alone, so the warning appears once per run however many events are
        // dropped.
        client.overflowLogged = true;
    }
    client.held.push_back(std::move(event));
}

}  // namespace

void GameAnalytics::Initialize() {
    Client& client = TheClient();
    if (client.initialized) return;
    // Set before the loop: an event sent from within a delivery then goes straight out instead of
    // being added to the queue while it is being walked.
    client.initialized = true;
    for (const Event& event : client.held) Deliver(event);
    client.held.clear();
}

bool GameAnalytics::IsInitialized() { return TheClient().initialized; }

void GameAnalytics::Reset() { TheClient() = Client{}; }

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression) {
    // Start with progression "level1" gives the parameters {"status": "Start", "progression":
    // "level1"}.
    Send({"progression", {{"status", StatusName(status)}, {"progression", progression}}});
}

void GameAnalytics::NewDesignEvent(const std::string& eventName, nlohmann::json fields) {
    // Anything but an object, such as null or an array, is replaced by {}, so the parameters are
    // an object for all three kinds of event.
    Send({eventName, fields.is_object() ? std::move(fields) : nlohmann::json::object()});
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adNetwork,
                               const std::string& placement) {
    Send({"ad",
          {{"action", ActionName(action)}, {"ad_type", AdTypeName(adType)}, {"ad_network", adNetwork}, {"placement", placement}}});
}

const char* GameAnalytics::StatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
    }
    // For a value outside the enumerators; the two functions below fall back the same way.
    return "Undefined";
}

const char* GameAnalytics::ActionName(GAAdAction action) {
    switch (action) {
        case GAAdAction::Clicked: return "Clicked";
        case GAAdAction::Show: return "Show";
        case GAAdAction::FailedShow: return "FailedShow";
        case GAAdAction::RewardReceived: return "RewardReceived";
        case GAAdAction::Request: return "Request";
        case GAAdAction::Loaded: return "Loaded";
    }
    return "Undefined";
}

const char* GameAnalytics::AdTypeName(GAAdType type) {
    switch (type) {
        case GAAdType::Video: return "Video";
        case GAAdType::RewardedVideo: return "RewardedVideo";
        case GAAdType::Playable: return "Playable";
        case GAAdType::Interstitial: return "Interstitial";
        case GAAdType::OfferWall: return "OfferWall";
        case GAAdType::Banner: return "Banner";
    }
    return "Undefined";
}

}  // namespace TremoGameKit::Analytics
