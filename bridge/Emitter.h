#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "kit/core/BehaviorSubject.h"

// Counts up once a second on `Test`, for ever: a demonstration of the streams.
class Emitter final : public Component {
public:
    TremoGameKit::Core::BehaviorSubject<int> Test{0};

    void Start() override;

private:
    Task<void> CountUp();
};
