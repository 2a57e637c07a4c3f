#include "game/play/FluidRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidSplatRenderer.h"
#include "game/settings/LevelSettings.h"

namespace {

// In front of the splats, which lie at z 0, along the field camera's view.
constexpr float kFieldCameraDistance = 10.0f;

}  // namespace

void FluidRenderer::SetSurfaceRenderer(SpriteRenderer* renderer) { _surface = renderer; }

void FluidRenderer::Awake() {
    const glm::vec2 requested = _area.max - _area.min;
    const int width = std::max(1, static_cast<int>(std::ceil(requested.x / _area.cellSize)));
    const int height = std::max(1, static_cast<int>(std::ceil(requested.y / _area.cellSize)));
    // Whole cells, so that the field's texels and the quad's pixels line up.
    const glm::vec2 extent = glm::vec2(width, height) * _area.cellSize;
    const glm::vec2 centre = (_area.min + _area.max) * 0.5f;
    _fieldMin = centre - extent * 0.5f;
    _fieldExtent = extent;
    _field = std::make_shared<Texture2D>(width, height, TextureFormat::RenderTarget);
    _field->SetName("FluidField");
    if (_surface) _surface->material().SetShader(ShaderKind::MetaballSurface);
    BuildField(centre, extent);
}

// The field's camera looks at exactly the surface's rectangle and sees only the splats.
void FluidRenderer::BuildField(glm::vec2 centre, glm::vec2 extent) {
    // Beside the surface, not under it: the surface's quad moves and stretches with the liquid.
    GameObject* field = GameObject::Create("FluidField");
    field->transform().SetPosition(glm::vec3(centre, -kFieldCameraDistance));
    if (_fieldLayer >= 0) field->SetLayer(_fieldLayer);
    auto* camera = field->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = extent.y * 0.5f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::clear();
    camera->cullingMask = _fieldLayer >= 0 ? 1u << _fieldLayer : 0u;
    camera->SetTargetTexture(_field);
    _camera = camera;
    auto* splats = field->AddComponent<FluidSplatRenderer>();
    splats->SetDropRadius(_area.dropRadius);
    splats->SetArea(centre - extent * 0.5f, centre + extent * 0.5f);
}

void FluidRenderer::OnDestroy() {
    if (_camera) Object::Destroy(&_camera->gameObject());
}

void FluidRenderer::Start() {
    ApplyLevelMaterial();
    HideDropsFromCameras();
}

void FluidRenderer::LateUpdate() {
    // Nothing is drawn headless, so nothing is worth fitting.
    if (Application::isHeadless() || !_surface) return;
    FitSurfaceToDrops();
}

// The quad covers only where liquid can be: the drops' box, widened by a splat and the longest
// trail behind one. Most of the field is empty most of the time, and every pixel the quad covers
// reads the field.
void FluidRenderer::FitSurfaceToDrops() {
    const Scene* scene = gameObject().scene();
    const ShownFluid* shown = scene ? scene->FindSystem<ShownFluid>() : nullptr;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    if (shown)
        for (const FluidParticle* drop : shown->drops()) {
            const glm::vec2 at(drop->transform().position());
            lo = glm::min(lo, at), hi = glm::max(hi, at);
        }
    const glm::vec2 reach(_area.dropRadius * (1.0f + FluidSplatRenderer::kLongestTrail));
    const glm::vec2 fieldMax = _fieldMin + _fieldExtent;
    lo = glm::max(lo - reach, _fieldMin), hi = glm::min(hi + reach, fieldMax);
    // With no drop there is nothing to sum or show: the field's pass is skipped too.
    const bool any = lo.x < hi.x && lo.y < hi.y;
    if (_surface->enabled() != any) _surface->SetEnabled(any);
    if (_camera && _camera->enabled() != any) _camera->SetEnabled(any);
    if (!any) return;
    // Whole texels, so that the quad reads the field where it lies.
    const glm::ivec2 first(glm::floor((lo - _fieldMin) / _area.cellSize));
    const glm::ivec2 last(glm::ceil((hi - _fieldMin) / _area.cellSize));
    const glm::ivec4 texels(first, glm::min(last, glm::ivec2(_field->width(), _field->height())) - first);
    if (texels == _shownTexels) return;
    _shownTexels = texels;
    _surface->SetSprite(Sprite::Create(_field, Rect(texels.x, texels.y, texels.z, texels.w), {0.0f, 0.0f}, 1.0f / _area.cellSize));
    transform().SetPosition(glm::vec3(_fieldMin + glm::vec2(first) * _area.cellSize, transform().position().z));
}

void FluidRenderer::ApplyLevelMaterial() {
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    if (!level || !level->UseLevelSpecificMeltMaterial || !_surface) return;
    auto found = _meltMaterials.find(level->MeltMaterial);
    if (found == _meltMaterials.end()) {
        Debug::LogError("FluidRenderer - no melt material named '" + level->MeltMaterial + "'; the fluid keeps its own look");
        return;
    }
    std::shared_ptr<Material> material = found->second->Clone();
    material->SetShader(ShaderKind::MetaballSurface);
    _surface->SetMaterial(std::move(material));
}

void FluidRenderer::HideDropsFromCameras() const {
    uint32_t hidden = 0;
    if (_dropLayer >= 0) hidden |= 1u << _dropLayer;
    if (_fieldLayer >= 0) hidden |= 1u << _fieldLayer;
    for (Camera* camera : Camera::allCameras())
        if (camera != _camera.get()) camera->cullingMask &= ~hidden;
}
