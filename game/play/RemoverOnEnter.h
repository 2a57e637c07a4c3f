#pragma once

#include "engine/core/Component.h"
#include "engine/physics2d/LayerMask.h"

// A 3D trigger that removes whatever of the given layers enters it.
class RemoverOnEnter final : public Component {
public:
    explicit RemoverOnEnter(LayerMask toBeRemoved = {}) : _toBeRemoved(toBeRemoved) {}
    void SetToBeRemoved(LayerMask layers) { _toBeRemoved = layers; }

    void OnTriggerEnter(Collider& other) override;

private:
    LayerMask _toBeRemoved;
};
