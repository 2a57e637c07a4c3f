/*
 * Turns a screen size into pixels per canvas unit, by a fixed factor or by comparison with a
 * reference resolution. The setters replace sizes and factors that are not positive, so ScaleFor
 * can divide by the reference without checking it again.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

void CanvasScaler::SetScaleWithScreenSize(glm::vec2 referenceResolution, float matchWidthOrHeight) {
    // The negated form also catches NaN, which fails both comparisons.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) {
        Debug::LogWarning("CanvasScaler reference resolution must be positive; keeping 1080 x 1920");
        referenceResolution = {1080.0f, 1920.0f};
    }
    _mode = ScaleMode::ScaleWithScreenSize;
    _referenceResolution = referenceResolution;
    _match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
}

void CanvasScaler::SetConstantPixelSize(float scaleFactor) {
    _mode = ScaleMode::ConstantPixelSize;
    _scaleFactor = scaleFactor > 0.0f ? scaleFactor : 1.0f;
}

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    // Blending in log space keeps a 2x wider screen and a 2x taller one symmetric.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // For 2160 x 1920 against 1080 x 1920 the logs are 1 and 0, so a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}
