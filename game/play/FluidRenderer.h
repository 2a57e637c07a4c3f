#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FluidParticle;
class Material;
class MeshRenderer;
class Texture2D;

// The surface that draws the fluid. The drops themselves are white and hidden from the cameras;
// each frame the surface splats every shown drop into a density field over its rectangle,
// tinted by the drop's original pixel colour, and draws where the field is dense as liquid:
// neighbouring drops merge into one body instead of reading as dots.
class FluidRenderer final : public Component {
public:
    // The rectangle (world units) the surface covers and how finely it samples it.
    struct Area {
        glm::vec2 min{-10.0f, -20.0f};
        glm::vec2 max{10.0f, 20.0f};
        float cellSize = 0.125f;
        float dropRadius = 0.45f;  // how far one drop's splat reaches
    };

    void SetMeshRenderer(MeshRenderer* meshRenderer);
    void SetArea(Area area) { _area = area; }
    // The looks a level may ask for by name as its melt material.
    void SetMeltMaterials(std::map<std::string, std::shared_ptr<Material>> materials) {
        _meltMaterials = std::move(materials);
    }
    // Layers of the drops: taken out of every camera's view, the surface draws them instead.
    void SetDropLayer(int layer) { _dropLayer = layer; }

    const std::shared_ptr<Texture2D>& surfaceTexture() const { return _texture; }
    // Splats the shown drops into the surface texture now.
    void RebuildSurface();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void ApplyLevelMaterial();
    void HideDropsFromCameras() const;
    void SplatTrail(const FluidParticle& drop, const float rgb[3]);
    void Splat(glm::vec2 position, const float rgb[3], float strength);
    void Shade();

    Ref<MeshRenderer> _meshRenderer;
    Area _area;
    std::map<std::string, std::shared_ptr<Material>> _meltMaterials;
    int _dropLayer = -1;
    std::shared_ptr<Texture2D> _texture;
    std::vector<float> _density;
    std::vector<float> _colour;  // rgb × density
    int _width = 0;
    int _height = 0;
    bool _wasEmpty = false;
};
