/*
 * Compares the connection with the last recorded value in each update, opening the popup on a loss
 * and, with auto-close, removing it on a return. The _popUp handle limits it to one popup at a
 * time.
 */
#include "kit/services/OfflineKit.h"

#include "engine/core/Debug.h"
#include "engine/platform/Reachability.h"

namespace TremoGameKit::Offline {

OfflineKit::OfflineKit(Template<GameObject> offlinePopupTemplate, bool autoClose, AdsSuppressedQuery adsSuppressed)
    : _offlinePopupTemplate(std::move(offlinePopupTemplate)), _autoClose(autoClose), _adsSuppressed(std::move(adsSuppressed)) {}

void OfflineKit::Start() {
    if (_offlinePopupTemplate) return;
    Debug::LogError("OfflineKit - Missing offline popup template!");
    // Keeps Update from instantiating an empty template.
    SetUpdateEnabled(false);
}

void OfflineKit::Update() {
    const bool reachable = Reachability::internetReachability() != NetworkReachability::NotReachable;
    // A loss while ads are suppressed is still recorded below, so ending the suppression while
    // offline opens nothing until the connection has returned and dropped again.
    if (!reachable && !_lastConnectionValue.Equals(false) && !AdsSuppressed() && !_popUp) ShowPopUp();
    if (reachable && !_lastConnectionValue.Equals(true) && _popUp && _autoClose) DestroyPopUp();
    _lastConnectionValue = reachable;
}

void OfflineKit::ClosePopUp() {
    // Ignored while offline: the popup stays until there is a connection.
    if (_popUp && IsConnected()) DestroyPopUp();
}

void OfflineKit::CloseForSuppressedAds() {
    if (_popUp && AdsSuppressed()) DestroyPopUp();
}

void OfflineKit::ShowPopUp() {
    GameObject* popUp = Instantiate(_offlinePopupTemplate);
    if (!popUp) return;
    DontDestroyOnLoad(popUp);
    _popUp = popUp;
}

void OfflineKit::DestroyPopUp() {
    Object::Destroy(_popUp.get());
    // Cleared at once, so the popup counts as closed from here on.
    _popUp.reset();
}

}  // namespace TremoGameKit::Offline
