#pragma once

#include "kit/core/SingletonComponent.h"

namespace TremoGameKit::Facebook {

// Starts the social SDK once per run and reports app activation. While the SDK covers the game
// (its own screens), game time stops.
class FacebookKit final : public Core::SingletonComponent<FacebookKit> {
public:
    void SingletonComponentAwake() override;

    // The SDK's callbacks, public so that a platform's SDK can call them.
    static void OnInitComplete();
    static void OnHideUnity(bool isGameShown);
};

}  // namespace TremoGameKit::Facebook
