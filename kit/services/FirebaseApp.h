#pragma once

#include <memory>

#include "engine/core/Task.h"

namespace TremoGameKit::Firebase {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

// The back end's app: what its services hang off once the start-up found everything it needs.
// On this platform nothing is missing: the check completes on the next frame with Available.
class FirebaseApp {
public:
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static std::shared_ptr<FirebaseApp> DefaultInstance();
};

}  // namespace TremoGameKit::Firebase
