/*
 * Draws a built-in mesh as one queue instance: the material supplies batch key, texture and
 * colours, the transform supplies the matrix, and the bounds follow from the same mesh kind.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderBounds.h"

const std::shared_ptr<Material>& MeshRenderer::defaultMaterial() const {
    return mesh == MeshKind::Cube ? Material::defaultLit() : Material::defaultSprite();
}

Bounds MeshRenderer::bounds() const {
    const glm::mat4 world = transform().localToWorldMatrix();
    return mesh == MeshKind::Cube ? CubeBounds(world) : QuadBounds(world);
}

void MeshRenderer::Collect(RenderQueue& queue) {
    const Material& mat = *sharedMaterial();
    const std::shared_ptr<Texture2D>& texture = mat.mainTexture() ? mat.mainTexture() : Texture2D::whiteTexture();
    const glm::mat4 m = queue.WorldMatrix(transform());
    // Key and batch get the same texture, white fallback included; m[3] is the world translation,
    // used for depth.
    InstanceData& instance = queue.Add(KeyFor(mat, texture.get(), mesh), texture, glm::vec3(m[3]));
    instance.SetModel(m);
    instance.SetColor(mat.color());
    instance.SetColor2(mat.heatColor());
    instance.SetUv(Rect(0, 0, 1, 1));
    instance.SetParams(mat.factor());
}
