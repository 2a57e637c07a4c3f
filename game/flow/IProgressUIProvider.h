#pragma once

#include "kit/core/IBehaviorSubject.h"

// What a progress bar needs from a level.
class IProgressUIProvider {
public:
    virtual ~IProgressUIProvider() = default;
    // Pixels detached so far.
    virtual TremoGameKit::Core::IBehaviorSubject<int>& GetProgressSubject() = 0;
    // Pixels that can be detached.
    virtual int GetMaxProgress() = 0;
};
