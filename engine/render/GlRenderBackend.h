#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

// OpenGL 3.3 core through libepoxy, on the context current when it is made (the window's).
// Each batch is one instanced draw of the quad or cube mesh; textures upload on first use and
// again after Texture2D::Apply.
class GlRenderBackend final : public RenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;

    // False when the context lacks OpenGL 3.3 or a shader failed to build (logged).
    bool ready() const;

    bool drawsFrames() const override { return true; }
    void DrawTargets(const FrameData& frame) override;
    void Draw(const FrameData& frame) override;
    bool ReadPixels(Texture2D& into) override;
    RenderStats lastStats() const override;

private:
    struct State;
    std::unique_ptr<State> _state;
};
