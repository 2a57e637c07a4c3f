/*
 * Makes drops hidden and hands them out, the most recently freed first. Two flags on each drop
 * record that it belongs to a pool and whether it is waiting, which keeps it from being listed
 * twice.
 */
#include "game/play/FluidPool.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "game/play/FluidParticle.h"

void FluidPool::Prepare(const Template<FluidParticle>& fluidTemplate, int count) {
    if (!_template) _template = fluidTemplate;
    // Hidden before their batch wakes: a drop wakes at its first showing.
    WakeBatch batch;
    _free.reserve(static_cast<size_t>(std::max(0, count)));
    while (static_cast<int>(_free.size()) < count) {
        FluidParticle* drop = Make();
        if (!drop) return;
        _free.emplace_back(drop);
    }
}

int FluidPool::CellsPerDropIn(const GameObject& object) {
    const FluidPool* pool = object.scene() ? object.scene()->FindSystem<FluidPool>() : nullptr;
    return pool ? pool->grain().cellsPerDrop : 1;
}

FluidParticle* FluidPool::Make() {
    if (!_template) return nullptr;
    FluidParticle* drop = Instantiate(_template, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (!drop) return nullptr;
    // Hidden before it is marked as pooled, so that a disable handler run here cannot put it on
    // the free list.
    drop->gameObject().SetActive(false);
    drop->_pooled = true;
    drop->_pooledFree = true;
    ++_made;
    return drop;
}

FluidParticle* FluidPool::Take() {
    while (!_free.empty()) {
        FluidParticle* drop = _free.back().get();
        _free.pop_back();
        if (!drop) continue;
        drop->_pooledFree = false;
        if (drop->gameObject().activeSelf()) continue;  // shown again by someone else meanwhile
        // A reused drop would otherwise keep the motion it had when it was switched off.
        if (Rigidbody2D* body = drop->body()) {
            body->SetVelocity(glm::vec2(0.0f));
            body->SetAngularVelocity(0.0f);
        }
        return drop;
    }
    WakeBatch batch;
    FluidParticle* drop = Make();
    // Make marks the drop as waiting; left so, Release would ignore it when it is switched off.
    if (drop) drop->_pooledFree = false;
    return drop;
}

void FluidPool::Release(FluidParticle& drop) {
    if (drop._pooledFree) return;
    drop._pooledFree = true;
    _free.emplace_back(&drop);
}
