#pragma once

#include "engine/render/Renderer.h"

// Draws one of the built-in meshes with its material: a unit quad in the XY plane (facing -z)
// or a unit cube, both centred on the object. Cubes default to the lit opaque material, quads
// to the unlit sprite material; the material's texture covers each face.
class MeshRenderer final : public Renderer {
public:
    MeshKind mesh = MeshKind::Cube;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind) : mesh(kind) {}

    Bounds bounds() const override;
    void Collect(RenderQueue& queue) override;

protected:
    const std::shared_ptr<Material>& defaultMaterial() const override;
    Look CompareLook() override { return Remember(_drawnMesh, mesh); }

private:
    MeshKind _drawnMesh = MeshKind::Cube;
};
