#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;

namespace TremoGameKit::Offline {

// The offline popup: its retry button closes it once the connection is back; it closes itself
// when ads become suppressed.
class OfflinePopUp final : public Component {
public:
    explicit OfflinePopUp(Button* retry) : _retry(retry) {}

    void Start() override;
    void Update() override;

private:
    Ref<Button> _retry;
};

}  // namespace TremoGameKit::Offline
