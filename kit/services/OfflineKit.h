#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kit/core/Option.h"
#include "kit/core/SingletonComponent.h"

namespace TremoGameKit::Offline {

// Shows a blocking popup while the device cannot reach the internet (the game's ads need it),
// unless ads are suppressed. The popup lives across scene loads until it closes.
class OfflineKit final : public Core::SingletonComponent<OfflineKit> {
public:
    // Whether the player has ads turned off (the game's ad policy answers it).
    using AdsSuppressedQuery = std::function<bool()>;

    OfflineKit(Template<GameObject> offlinePopupTemplate, bool autoClose, AdsSuppressedQuery adsSuppressed = {});

    bool IsConnected() const { return _lastConnectionValue.Equals(true); }
    bool AdsSuppressed() const { return _adsSuppressed && _adsSuppressed(); }
    GameObject* popUp() const { return _popUp.get(); }
    // Closes the popup when there is one and the connection is back.
    void ClosePopUp();
    // Closes it whatever the connection: with ads off nothing needs the network.
    void CloseForSuppressedAds();

    void Start() override;
    void Update() override;

private:
    void ShowPopUp();
    void DestroyPopUp();

    Template<GameObject> _offlinePopupTemplate;
    bool _autoClose;
    Core::Option<bool> _lastConnectionValue;
    Ref<GameObject> _popUp;
    AdsSuppressedQuery _adsSuppressed;
};

}  // namespace TremoGameKit::Offline
