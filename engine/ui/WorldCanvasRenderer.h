#pragma once

#include "engine/render/Renderer.h"

class Canvas;

// Draws a world-space canvas with the scene's cameras, sorted and depth-tested like any other
// renderer. The canvas adds it itself.
class WorldCanvasRenderer final : public Renderer {
public:
    Bounds bounds() const override;
    void Collect(RenderQueue& queue) override;
};
