/*
 * Turns the scene's shown drops into weighted quads on a render queue. Collect resets the count
 * and builds one batch key for the pass, AddTrail places a drop's splat and those behind it, and
 * AddSplat skips any that cannot touch the area, so only queued ones are counted.
 */
#include "game/play/FluidSplatRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Texture2D.h"
#include "game/play/FluidParticle.h"

namespace {

// How far back a moving drop smears, in seconds of its own motion.
constexpr float kTrailSeconds = 0.035f;

}  // namespace

const std::shared_ptr<Material>& FluidSplatRenderer::defaultMaterial() const {
    // Built on first use and shared by every renderer of this type.
    static const std::shared_ptr<Material> splats = [] {
        auto made = std::make_shared<Material>(ShaderKind::MetaballSplat, BlendMode::Accumulate);
        made->SetName("FluidSplats");
        return made;
    }();
    return splats;
}

Bounds FluidSplatRenderer::bounds() const {
    Bounds box;
    box.SetMinMax(glm::vec3(_min, 0.0f), glm::vec3(_max, 0.0f));
    return box;
}

void FluidSplatRenderer::Collect(RenderQueue& queue) {
    _splats = 0;
    const Scene* scene = gameObject().scene();
    const ShownFluid* shown = scene ? scene->FindSystem<ShownFluid>() : nullptr;
    if (!shown) return;
    const BatchKey key = KeyFor(*sharedMaterial(), Texture2D::whiteTexture().get(), MeshKind::Quad);
    for (const FluidParticle* drop : shown->drops()) AddTrail(queue, key, *drop);
}

// A falling drop leaves a short trail behind it, so that a pour reads as a stream rather than
// a string of beads.
void FluidSplatRenderer::AddTrail(RenderQueue& queue, const BatchKey& key, const FluidParticle& drop) {
    const glm::vec2 position(drop.transform().position());
    const Color color = drop.TargetOriginalColor();
    const Rigidbody2D* body = drop.body();
    const glm::vec2 velocity = body ? body->velocity() : glm::vec2(0.0f);
    const float speed = glm::length(velocity);
    // At speed 20 the trail is 0.7 long; with radius 0.45 the cap of 1.8 is reached from about 51
    // units a second.
    const float trail = std::min(speed * kTrailSeconds, _dropRadius * kLongestTrail);
    const float step = _dropRadius * 0.5f;
    AddSplat(queue, key, position, color, 1.0f);
    // Given a positive radius, this also rules out zero speed before the division below.
    if (trail < step || !QualitySettings::renderPipeline().fluidTrails) return;
    const glm::vec2 back = -velocity / speed;
    // Weights fall linearly towards 0.5 at the trail's end: a trail of 0.7 with a step of 0.225
    // gets about 0.84, 0.68 and 0.52.
    for (float t = step; t <= trail; t += step) AddSplat(queue, key, position + back * t, color, 1.0f - 0.5f * t / trail);
}

void FluidSplatRenderer::AddSplat(RenderQueue& queue, const BatchKey& key, glm::vec2 position, Color color,
                                  float strength) {
    const float reach = _dropRadius;
    if (position.x + reach < _min.x || position.x - reach > _max.x || position.y + reach < _min.y ||
        position.y - reach > _max.y)
        return;
    glm::mat4 model(2.0f * reach);  // the unit quad, a splat's width across
    // The constructor fills the whole diagonal; depth goes back to 1 here, and replacing the last
    // column next restores w to 1.
    model[2][2] = 1.0f;
    model[3] = glm::vec4(position, 0.0f, 1.0f);
    InstanceData& instance = queue.Add(key, Texture2D::whiteTexture(), glm::vec3(position, 0.0f));
    instance.SetModel(model);
    color.a = strength;  // the splat's weight
    instance.SetColor(color);
    instance.SetColor2(Color::clear());
    instance.SetUv(Rect(0, 0, 1, 1));
    instance.SetParams(0.0f);
    ++_splats;
}
