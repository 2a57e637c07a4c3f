/*
 * Forwards analytics events to the back end once Firebase has started and holds them in a bounded
 * queue until then. Each new event checks the start-up state: ready sends the queue and then the
 * event, failed discards both, and waiting queues it. The queue and its warning flags are shared
 * static state with no locking.
 */
#include "kit/services/AnalyticsKit.h"

#include <deque>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "kit/services/AnalyticsBackend.h"
#include "kit/services/FirebaseKit.h"

namespace TremoGameKit::Analytics {

namespace {

struct PendingEvent {
    std::string name;
    nlohmann::json parameters;
    std::string debugText;
};

struct Pending {
    std::deque<PendingEvent> events;
    bool overflowLogged = false;
    bool dropLogged = false;
};

Pending& ThePending() {
    static Pending pending;
    return pending;
}

enum class StartUp { Waiting, Ready, Failed };

// An error takes precedence over an existing app; no kit instance yet counts as still waiting.
StartUp State() {
    const Firebase::FirebaseKit* kit = Firebase::FirebaseKit::Instance();
    if (!kit) return StartUp::Waiting;
    if (kit->error) return StartUp::Failed;
    return kit->app ? StartUp::Ready : StartUp::Waiting;
}

// Standard exceptions end here as a log line, so one failing event does not stop SendPending from
// sending the rest.
void Send(const PendingEvent& event) {
    try {
        if (AnalyticsKit::DebugLogEnabled) Debug::Log(event.debugText);
        AnalyticsBackend::LogEvent(event.name, event.parameters);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Firebase Analytics - sending ") + event.name + " failed: " + error.what());
    }
}

void Submit(PendingEvent event) {
    switch (State()) {
        case StartUp::Ready:
            AnalyticsKit::SendPending();  // older events first
            return Send(event);
        case StartUp::Failed:
            // Queued first because DropPending returns early on an empty queue; this way even a
            // lone event triggers the one warning.
            ThePending().events.push_back(std::move(event));
            return AnalyticsKit::DropPending();
        case StartUp::Waiting: break;
    }
    Pending& pending = ThePending();
    // At the limit one event leaves for each that enters, so the newest are kept and the size
    // stays put.
    if (pending.events.size() >= AnalyticsKit::kPendingAtMost) {
        pending.events.pop_front();
        if (!pending.overflowLogged)
            Debug::LogWarning("Firebase Analytics - more than 512 events wait for the start-up; the oldest are dropped");
        pending.overflowLogged = true;
    }
    pending.events.push_back(std::move(event));
}

// Builds the JSON to send and, in `text`, its readable form for the debug log. Null parameters and
// those of other types are left out of both. If a name occurs twice, the JSON keeps the last value
// while the text lists both.
nlohmann::json Convert(const AnalyticsKit::Parameters& parameters, std::string& text) {
    nlohmann::json converted = nlohmann::json::object();
    std::string joined;
    for (const auto& parameter : parameters) {
        if (!parameter) continue;
        if (auto* s = dynamic_cast<const AnalyticsParameter::String*>(parameter.get())) converted[s->Name()] = s->Value();
        else if (auto* d = dynamic_cast<const AnalyticsParameter::Double*>(parameter.get())) converted[d->Name()] = d->Value();
        else if (auto* l = dynamic_cast<const AnalyticsParameter::Long*>(parameter.get())) converted[l->Name()] = l->Value();
        else continue;
        joined += (joined.empty() ? "" : ", ") + parameter->ToString();
    }
    text = "[" + joined + "]";
    return converted;
}

}  // namespace

void AnalyticsKit::LogEvent(const std::string& name) {
    Submit({name, nlohmann::json::object(), "Firebase Analytics - Event: " + name});
}

void AnalyticsKit::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string text;
    nlohmann::json converted = Convert(parameters, text);
    Submit({name, std::move(converted), "Firebase Analytics - Event: " + name + ", Parameters: " + text});
}

// Sends oldest first without checking the start-up state; that is up to the caller. Each event is
// taken off the queue before it is sent.
void AnalyticsKit::SendPending() {
    Pending& pending = ThePending();
    while (!pending.events.empty()) {
        PendingEvent event = std::move(pending.events.front());
        pending.events.pop_front();
        Send(event);
    }
}

void AnalyticsKit::DropPending() {
    Pending& pending = ThePending();
    if (pending.events.empty()) return;
    if (!pending.dropLogged)
        Debug::LogWarning("Firebase Analytics - the start-up failed; analytics events of this run are dropped");
    pending.dropLogged = true;
    pending.events.clear();
}

size_t AnalyticsKit::pendingCount() { return ThePending().events.size(); }

// Clears the warning flags along with the events, so both warnings can appear again.
void AnalyticsKit::Reset() { ThePending() = Pending{}; }

}  // namespace TremoGameKit::Analytics
