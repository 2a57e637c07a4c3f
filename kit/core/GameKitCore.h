#pragma once

#include "kit/core/SingletonComponent.h"

namespace TremoGameKit::Core {

// Counts app launches in the preference store.
class GameKitCore final : public SingletonComponent<GameKitCore> {
public:
    static constexpr const char* APP_LAUNCHES = "APP_LAUNCHES";

    static int GetAppLaunches();
    // The only write that flushes the store to disk at once.
    static void IncrementAppLaunches();

    void Start() override;
};

}  // namespace TremoGameKit::Core
