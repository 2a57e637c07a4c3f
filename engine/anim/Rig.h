#pragma once

#include <algorithm>

#include "engine/core/Component.h"

// A pose layer over the animator's motion, blended in by its weight (0 off, 1 fully on); the
// pose itself is the owner's to apply.
class Rig final : public Component {
public:
    float weight() const { return _weight; }
    void SetWeight(float weight) { _weight = std::clamp(weight, 0.0f, 1.0f); }

private:
    float _weight = 1.0f;
};
