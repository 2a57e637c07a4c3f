/*
 * Lists a drop among its scene's shown ones while it is enabled, and hands a pooled one back to
 * its pool on disable.
 */
#include "game/play/FluidParticle.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/FluidPool.h"

void FluidParticle::Setup(Color targetColor, Color fluidColor) {
    _targetOriginalColor = targetColor;
    if (_spriteRenderer) _spriteRenderer->color = fluidColor;
}

void FluidParticle::Awake() { _body = GetComponent<Rigidbody2D>(); }

void FluidParticle::OnEnable() {
    if (Scene* scene = gameObject().scene()) scene->System<ShownFluid>().Add(*this);
}

void FluidParticle::OnDisable() {
    // Find, not make: hiding a drop must not create the list.
    Scene* scene = gameObject().scene();
    if (!scene) return;
    if (ShownFluid* shown = scene->FindSystem<ShownFluid>()) shown->Remove(*this);
    if (_pooled)
        if (FluidPool* pool = scene->FindSystem<FluidPool>()) pool->Release(*this);
}

void ShownFluid::Add(FluidParticle& drop) {
    if (drop._shownIndex >= 0) return;
    drop._shownIndex = static_cast<int32_t>(_drops.size());
    _drops.push_back(&drop);
}

void ShownFluid::Remove(FluidParticle& drop) {
    const int32_t index = drop._shownIndex;
    if (index < 0 || index >= static_cast<int32_t>(_drops.size()) || _drops[index] != &drop) return;
    // The last drop fills the gap, so nothing is shifted but the order changes: removing index 1
    // of 4 moves the drop at 3 there.
    _drops[index] = _drops.back();
    _drops[index]->_shownIndex = index;
    _drops.pop_back();
    // Reset last, because when the drop is itself the final entry the index was just written back
    // to it.
    drop._shownIndex = -1;
}
