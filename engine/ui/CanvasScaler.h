#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// How big a screen-space canvas's units are in pixels. With `ScaleWithScreenSize` the canvas
// measures `referenceResolution` units whatever the screen, matching the width (0), the height
// (1) or a blend of both in log space; with `ConstantPixelSize` a unit is `scaleFactor` pixels.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return _mode; }
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    float matchWidthOrHeight() const { return _match; }
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleWithScreenSize(glm::vec2 referenceResolution, float matchWidthOrHeight);
    void SetConstantPixelSize(float scaleFactor);

    // Pixels per canvas unit on a screen of `screenSize` pixels.
    float ScaleFor(glm::vec2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.5f;
    float _scaleFactor = 1.0f;
};
