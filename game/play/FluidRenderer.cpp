#include "game/play/FluidRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/FluidParticle.h"
#include "game/settings/LevelSettings.h"

namespace {

// Density above which the field is liquid; a lone drop peaks at 1.
constexpr float kSurfaceLow = 0.30f;
constexpr float kSurfaceHigh = 0.55f;
// How far back a moving drop smears, in seconds of its own motion.
constexpr float kTrailSeconds = 0.035f;

float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void FluidRenderer::SetMeshRenderer(MeshRenderer* meshRenderer) { _meshRenderer = meshRenderer; }

void FluidRenderer::Awake() {
    const glm::vec2 extent = _area.max - _area.min;
    _width = std::max(1, static_cast<int>(std::ceil(extent.x / _area.cellSize)));
    _height = std::max(1, static_cast<int>(std::ceil(extent.y / _area.cellSize)));
    _texture = std::make_shared<Texture2D>(_width, _height);
    _texture->SetName("FluidSurface");
    _density.assign(static_cast<size_t>(_width) * _height, 0.0f);
    _colour.assign(_density.size() * 3, 0.0f);
    transform().SetPosition(glm::vec3((_area.min + _area.max) * 0.5f, transform().position().z));
    transform().SetLocalScale(glm::vec3(extent, 1.0f));
    if (_meshRenderer) _meshRenderer->material().SetMainTexture(_texture);
}

void FluidRenderer::Start() {
    ApplyLevelMaterial();
    HideDropsFromCameras();
}

void FluidRenderer::ApplyLevelMaterial() {
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    if (!level || !level->UseLevelSpecificMeltMaterial || !_meshRenderer) return;
    auto found = _meltMaterials.find(level->MeltMaterial);
    if (found == _meltMaterials.end()) {
        Debug::LogError("FluidRenderer - no melt material named '" + level->MeltMaterial + "'; the fluid keeps its own look");
        return;
    }
    std::shared_ptr<Material> material = found->second->Clone();
    material->SetMainTexture(_texture);
    _meshRenderer->SetMaterial(std::move(material));
}

void FluidRenderer::HideDropsFromCameras() const {
    if (_dropLayer < 0) return;
    for (Camera* camera : Camera::allCameras()) camera->cullingMask &= ~(1u << _dropLayer);
}

void FluidRenderer::LateUpdate() {
    // Nothing is drawn headless, so nothing is worth splatting.
    if (Application::isHeadless()) return;
    RebuildSurface();
}

void FluidRenderer::RebuildSurface() {
    const Scene* scene = gameObject().scene();
    const ShownFluid* shown = scene ? scene->FindSystem<ShownFluid>() : nullptr;
    const bool empty = !shown || shown->drops().empty();
    if (empty && _wasEmpty) return;  // still clear from last time
    _wasEmpty = empty;
    std::fill(_density.begin(), _density.end(), 0.0f);
    std::fill(_colour.begin(), _colour.end(), 0.0f);
    if (shown)
        for (const FluidParticle* drop : shown->drops()) {
            const Color c = drop->TargetOriginalColor();
            const float rgb[3] = {c.r, c.g, c.b};
            SplatTrail(*drop, rgb);
        }
    Shade();
    _texture->Apply();
}

// A falling drop leaves a short trail behind it, so that a pour reads as a stream rather than
// a string of beads.
void FluidRenderer::SplatTrail(const FluidParticle& drop, const float rgb[3]) {
    const glm::vec2 position(drop.transform().position());
    const Rigidbody2D* body = drop.body();
    const glm::vec2 velocity = body ? body->velocity() : glm::vec2(0.0f);
    const float speed = glm::length(velocity);
    const float trail = std::min(speed * kTrailSeconds, _area.dropRadius * 4.0f);
    const float step = _area.dropRadius * 0.5f;
    Splat(position, rgb, 1.0f);
    if (trail < step || !QualitySettings::renderPipeline().fluidTrails) return;
    const glm::vec2 back = -velocity / speed;
    for (float t = step; t <= trail; t += step) Splat(position + back * t, rgb, 1.0f - 0.5f * t / trail);
}

// A smooth bump of radius `dropRadius`: (1 - d²/r²)³, 1 at the centre, 0 at the rim.
void FluidRenderer::Splat(glm::vec2 position, const float rgb[3], float strength) {
    const glm::vec2 cell = (position - _area.min) / _area.cellSize;
    const float radius = _area.dropRadius / _area.cellSize;
    const int x0 = std::max(0, static_cast<int>(std::floor(cell.x - radius)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(cell.x + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cell.y - radius)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(cell.y + radius)));
    const float inverseRadius2 = 1.0f / (radius * radius);
    for (int y = y0; y <= y1; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - cell.y);
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cell.x);
            const float q = 1.0f - (dx * dx + dy * dy) * inverseRadius2;
            if (q <= 0.0f) continue;
            const float w = q * q * q * strength;
            const size_t i = static_cast<size_t>(y) * _width + x;
            _density[i] += w;
            _colour[i * 3 + 0] += w * rgb[0];
            _colour[i * 3 + 1] += w * rgb[1];
            _colour[i * 3 + 2] += w * rgb[2];
        }
    }
}

// Thresholds the field into liquid: averaged drop colour, a deeper tone where the fluid is thick
// and a light rim along its upper surface, as light catches a liquid's top.
void FluidRenderer::Shade() {
    std::vector<uint8_t>& pixels = _texture->mutableData();
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const size_t i = static_cast<size_t>(y) * _width + x;
            uint8_t* out = &pixels[i * 4];
            const float density = _density[i];
            if (density < kSurfaceLow) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            const float above = y + 2 < _height ? _density[i + 2 * static_cast<size_t>(_width)] : 0.0f;
            const float rim = 0.4f * (1.0f - Smoothstep(kSurfaceLow, kSurfaceHigh, above));
            const float depth = 0.82f + 0.18f * (1.0f - Smoothstep(kSurfaceHigh, 3.0f, density));
            for (int channel = 0; channel < 3; ++channel) {
                const float base = _colour[i * 3 + channel] / density * depth;
                out[channel] = Byte(base + (1.0f - base) * rim);
            }
            out[3] = Byte(Smoothstep(kSurfaceLow, kSurfaceHigh, density));
        }
}
