#pragma once

#include <functional>

namespace TremoGameKit::Facebook {

// The social SDK's client: initialisation and app activation. On this platform it starts at
// once, never hides the game, and counts the activations it is told of.
class FacebookSdk {
public:
    using InitDelegate = std::function<void()>;
    using HideUnityDelegate = std::function<void(bool isGameShown)>;

    static bool IsInitialized();
    static void Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity);
    static void ActivateApp();
    static int activations();
    static void Reset();
};

}  // namespace TremoGameKit::Facebook
