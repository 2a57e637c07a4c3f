#include "engine/rig/ParallaxLayer.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

ParallaxLayer::ParallaxLayer(glm::vec2 referenceCentre, float referenceSize, float depth)
    : _referenceCentre(referenceCentre), _referenceSize(std::max(referenceSize, 0.01f)),
      _depth(std::clamp(depth, 0.0f, 1.0f)) {}

void ParallaxLayer::Start() {
    _placedPosition = transform().position();
    _placedScale = transform().localScale();
    LateUpdate();
}

void ParallaxLayer::LateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec2 travel = glm::vec2(camera->transform().position()) - _referenceCentre;
    const float zoom = camera->orthographic ? camera->orthographicSize / _referenceSize : 1.0f;
    const float scale = glm::mix(1.0f, zoom, _depth);
    // Its offset from the view's centre grows with the view, so a layer at depth 1 keeps its
    // place on screen however the camera zooms.
    const glm::vec2 offset = (glm::vec2(_placedPosition) - _referenceCentre) * scale;
    transform().SetPosition({_referenceCentre + travel * _depth + offset, _placedPosition.z});
    transform().SetLocalScale(_placedScale * scale);
}
