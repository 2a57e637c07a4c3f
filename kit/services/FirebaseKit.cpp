/*
 * Runs the dependency check as a coroutine on awake and records its outcome as either an app or
 * the error flag. Update watches those two fields and, once one is set, settles the waiting
 * analytics events and turns itself off. The static waits poll the singleton instead, so they can
 * be started before it exists.
 */
#include "kit/services/FirebaseKit.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "kit/services/AnalyticsKit.h"

namespace TremoGameKit::Firebase {

namespace {

bool Ready() {
    const FirebaseKit* kit = FirebaseKit::Instance();
    return kit && kit->IsReady();
}

}  // namespace

// An empty function is replaced by the library's check, so Initialize can call it untested.
FirebaseKit::FirebaseKit(DependencyCheck dependencyCheck)
    : _dependencyCheck(dependencyCheck ? std::move(dependencyCheck) : DependencyCheck(&FirebaseApp::CheckAndFixDependenciesAsync)) {}

void FirebaseKit::SingletonComponentAwake() { StartCoroutine(Initialize()); }

Task<void> FirebaseKit::Initialize() {
    try {
        const DependencyStatus status = co_await _dependencyCheck();
        if (status != DependencyStatus::Available) {
            error = true;
            Debug::LogError(fmt::format("Could not resolve all Firebase dependencies: {}", DependencyStatusName(status)));
            co_return;
        }
        app = FirebaseApp::DefaultInstance();
    } catch (const std::exception&) {
        // An exception sets the same flag as a bad status, so Update still gets to drop the
        // pending events.
        error = true;
        Debug::LogError("Could not resolve all Firebase dependencies");
    }
}

// The analytics events that waited for the start-up go out (or are dropped) in its frame.
void FirebaseKit::Update() {
    if (IsReady()) Analytics::AnalyticsKit::SendPending();
    else if (error) Analytics::AnalyticsKit::DropPending();
    else return;
    SetUpdateEnabled(false);
}

Task<void> FirebaseKit::WaitInitialization() {
    while (!Ready()) co_await NextFrame{};
}

Task<FirebaseApp*> FirebaseKit::GetAppAsync() {
    while (!Ready()) co_await NextFrame{};
    co_return FirebaseKit::Instance()->app.get();
}

}  // namespace TremoGameKit::Firebase
