#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Camera;
class Material;
class SpriteRenderer;
class Texture2D;

// The surface that draws the fluid. The drops themselves are white and hidden from the cameras.
// On the graphics side, a camera of the surface's own sums a splat of every shown drop, tinted by
// the drop's original pixel colour, into a density field over the surface's rectangle; the
// surface's quad then draws where the field is dense as liquid: neighbouring drops merge into one
// body instead of reading as dots. Headless, nothing of it runs.
class FluidRenderer final : public Component {
public:
    // The rectangle (world units) the surface covers and how finely it samples it.
    struct Area {
        glm::vec2 min{-10.0f, -20.0f};
        glm::vec2 max{10.0f, 20.0f};
        float cellSize = 0.125f;
        float dropRadius = 0.45f;  // how far one drop's splat reaches
    };

    // The quad the liquid shows on: it shows the part of the field where drops are.
    void SetSurfaceRenderer(SpriteRenderer* renderer);
    void SetArea(Area area) { _area = area; }
    // The looks a level may ask for by name as its melt material (their colour tints the liquid).
    void SetMeltMaterials(std::map<std::string, std::shared_ptr<Material>> materials) {
        _meltMaterials = std::move(materials);
    }
    // Layer of the drops: taken out of every camera's view, the surface draws them instead.
    void SetDropLayer(int layer) { _dropLayer = layer; }
    // Layer of the splats: drawn by the field's camera only.
    void SetFieldLayer(int layer) { _fieldLayer = layer; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BuildField(glm::vec2 centre, glm::vec2 extent);
    void FitSurfaceToDrops();
    void ApplyLevelMaterial();
    void HideDropsFromCameras() const;

    Ref<SpriteRenderer> _surface;
    Ref<Camera> _camera;
    Area _area;
    std::map<std::string, std::shared_ptr<Material>> _meltMaterials;
    std::shared_ptr<Texture2D> _field;  // the splats' sums: a render target, one texel a cell
    glm::vec2 _fieldMin{0.0f}, _fieldExtent{1.0f};
    glm::ivec4 _shownTexels{-1};  // x, y, width, height of the field the surface shows
    int _dropLayer = -1;
    int _fieldLayer = -1;
};
