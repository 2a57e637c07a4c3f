/*
 * Keeps the start-up flag and the activation count in one process-wide object that Reset puts back
 * to its initial state.
 */
#include "kit/services/FacebookSdk.h"

namespace TremoGameKit::Facebook {

namespace {

struct Client {
    bool initialized = false;
    int activations = 0;
};

Client& TheClient() {
    static Client client;
    return client;
}

}  // namespace

bool FacebookSdk::IsInitialized() { return TheClient().initialized; }

void FacebookSdk::Init(InitDelegate onInitComplete, HideUnityDelegate /*onHideUnity*/) {
    // Set before the callback runs, because FacebookKit::OnInitComplete tests IsInitialized before
    // it reports the activation.
    TheClient().initialized = true;
    if (onInitComplete) onInitComplete();
}

void FacebookSdk::ActivateApp() { ++TheClient().activations; }
int FacebookSdk::activations() { return TheClient().activations; }
void FacebookSdk::Reset() { TheClient() = Client{}; }

}  // namespace TremoGameKit::Facebook
