/*
 * Reports the dependency check as passed after one frame, hands out one shared app object and
 * turns statuses into text for the log.
 */
#include "kit/services/FirebaseApp.h"

namespace TremoGameKit::Firebase {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "UnavailableOther";
}

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    co_await NextFrame{};
    co_return DependencyStatus::Available;
}

std::shared_ptr<FirebaseApp> FirebaseApp::DefaultInstance() {
    // Made on the first call and held by this static until the process ends, so callers share one
    // object.
    static const auto app = std::make_shared<FirebaseApp>();
    return app;
}

}  // namespace TremoGameKit::Firebase
