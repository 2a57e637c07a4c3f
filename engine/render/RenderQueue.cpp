/*
 * Gathers one camera's instances into batches by key and hands them out in draw order. Begin comes
 * first in a frame: it recycles batches and drops cached matrices. Add and AddKept then fill
 * batches through Find, UseAtlas may swap their textures for atlas pages once the instances are
 * in, and Sorted follows because it compares those textures. The batches are owned by _batches;
 * _index and the cached pointers only refer to them.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/TextureAtlas.h"

namespace {

uint8_t Byte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : channel > 1.0f ? 1.0f : channel;
    // Adding 0.5 rounds to the nearest step: 0.5 gives 128, not 127.
    return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
}

uint16_t Unorm16(float value) {
    const float clamped = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    return static_cast<uint16_t>(clamped * 65535.0f + 0.5f);
}

glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.localRotation());
    const glm::vec3 s = t.localScale();
    // Scaling the rotation's columns and then setting the translation equals translate × rotate ×
    // scale.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.localPosition(), 1.0f);
    return m;
}

}  // namespace

void InstanceData::SetModel(const glm::mat4& m) {
    // glm indexes by column while the instance stores rows, so the translation lands in model[3],
    // [7] and [11], where AddKept reads it. The last row of an affine matrix is constant and is
    // dropped.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) model[row * 4 + column] = m[column][row];
}

void InstanceData::SetColor(Color c) {
    color[0] = Byte(c.r), color[1] = Byte(c.g), color[2] = Byte(c.b), color[3] = Byte(c.a);
}

void InstanceData::SetColor2(Color c) {
    color2[0] = Byte(c.r), color2[1] = Byte(c.g), color2[2] = Byte(c.b), color2[3] = Byte(c.a);
}

void InstanceData::SetUv(Rect r) {
    uv[0] = Unorm16(r.x), uv[1] = Unorm16(r.y), uv[2] = Unorm16(r.xMax()), uv[3] = Unorm16(r.yMax());
}

void InstanceData::SetParams(float x, float y, float z, float w) {
    params[0] = x, params[1] = y, params[2] = z, params[3] = w;
}

Program ProgramFor(ShaderKind shader) {
    switch (shader) {
        case ShaderKind::Lit: return Program::Lit;
        case ShaderKind::HeatBlend: return Program::HeatBlend;
        case ShaderKind::MetaballSplat: return Program::MetaballSplat;
        case ShaderKind::MetaballSurface: return Program::MetaballSurface;
        default: return Program::Unlit;
    }
}

// Sorting layer and order are not compared: the batches already follow each other in draw order,
// so only shared texture and state matter.
bool SharesDrawCall(const Batch& batch, const Batch& next) {
    const auto& a = batch.key;
    const auto& b = next.key;
    return batch.texture == next.texture && a.mesh == b.mesh && a.program == b.program && a.blend == b.blend;
}

size_t BatchKeyHash::operator()(const BatchKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.sortingLayer));
    mix(static_cast<size_t>(k.sortingOrder));
    mix(static_cast<size_t>(k.mesh) | static_cast<size_t>(k.program) << 8 | static_cast<size_t>(k.blend) << 16);
    return h;
}

void RenderQueue::Begin(const CameraView& view) {
    _view = view;
    // Batches unused last frame go; the rest keep their memory for this frame.
    std::erase_if(_batches, [this](const std::unique_ptr<Batch>& batch) {
        // This looks at last frame's instances, so it has to run before they are cleared below.
        // The index entry goes with its batch, or it would point to freed memory.
        if (!batch->instances.empty()) return false;
        _index.erase(batch->key);
        return true;
    });
    for (auto& batch : _batches) {
        batch->instances.clear();
        batch->depthSum = 0.0;
    }
    _parentMatrices.clear();
    _lastBatch = nullptr;
    _lastParent = nullptr;
}

Batch& RenderQueue::Find(const BatchKey& key, const std::shared_ptr<Texture2D>& texture) {
    if (_lastBatch && _lastBatch->key == key) return *_lastBatch;
    auto it = _index.find(key);
    if (it == _index.end()) {
        _batches.push_back(std::make_unique<Batch>());
        Batch* made = _batches.back().get();
        made->key = key;
        it = _index.emplace(key, made).first;
    }
    _lastBatch = it->second;
    // A reused batch may still hold the atlas page UseAtlas gave it, so the caller's texture is
    // put back.
    if (_lastBatch->texture != texture) _lastBatch->texture = texture;
    return *_lastBatch;
}

// Fill the returned slot before the next add, which may move the batch's instances in memory.
InstanceData& RenderQueue::Add(const BatchKey& key, const std::shared_ptr<Texture2D>& texture, glm::vec3 worldPosition) {
    Batch& batch = Find(key, texture);
    // The first batch touched while keeping is noted with its size at that point; a second one
    // marks the set as split.
    if (_keeping && _keptBatch != &batch) {
        if (_keptBatch) _keptSplit = true;
        else _keptBatch = &batch, _keptFirst = batch.instances.size();
    }
    batch.depthSum += glm::dot(worldPosition - _view.position, _view.forward);
    return batch.instances.emplace_back();
}

void RenderQueue::AddKept(const KeptInstances& kept) {
    if (kept.instances.empty()) return;
    Batch& batch = Find(kept.key, kept.texture);
    batch.instances.insert(batch.instances.end(), kept.instances.begin(), kept.instances.end());
    // Each instance was added at its own centre: the model's translation.
    for (const InstanceData& instance : kept.instances) {
        const glm::vec3 centre(instance.model[3], instance.model[7], instance.model[11]);
        // Depth is summed anew because the view may differ from the one the instances were kept
        // under.
        batch.depthSum += glm::dot(centre - _view.position, _view.forward);
    }
}

void RenderQueue::BeginKeeping() {
    _keeping = true;
    _keptSplit = false;
    _keptBatch = nullptr;
}

void RenderQueue::EndKeeping(KeptInstances& kept) {
    _keeping = false;
    // Having added nothing still counts as valid; AddKept then adds nothing.
    kept.valid = !_keptSplit;
    kept.instances.clear();
    kept.texture = nullptr;
    if (!_keptBatch || _keptSplit) return;
    kept.key = _keptBatch->key;
    kept.texture = _keptBatch->texture;
    // If the batch held 10 instances and 3 were added, entries 10 to 12 are copied.
    kept.instances.assign(_keptBatch->instances.begin() + static_cast<std::ptrdiff_t>(_keptFirst), _keptBatch->instances.end());
}

glm::mat4 RenderQueue::WorldMatrix(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) return LocalMatrix(transform);
    // Siblings gathered in a row skip the map lookup. Parents must hold still once used here, as
    // their matrices are not computed again until after the next Begin.
    if (parent != _lastParent) {
        auto it = _parentMatrices.find(parent);
        if (it == _parentMatrices.end()) it = _parentMatrices.emplace(parent, parent->localToWorldMatrix()).first;
        _lastParent = parent;
        _lastParentMatrix = it->second;
    }
    return _lastParentMatrix * LocalMatrix(transform);
}

void RenderQueue::UseAtlas(TextureAtlas& atlas) {
    for (auto& batch : _batches) {
        if (batch->instances.empty() || batch->key.program == Program::Text) continue;
        const std::shared_ptr<Texture2D>& texture = batch->texture ? batch->texture : Texture2D::whiteTexture();
        const TextureAtlas::Placement* placement = atlas.Find(texture);
        if (!placement) continue;
        for (InstanceData& instance : batch->instances) TextureAtlas::Remap(instance, placement->uv);
        // The key keeps the original texture, so next frame's instances still find this batch.
        batch->texture = placement->page;
    }
}

std::vector<const Batch*> RenderQueue::Sorted() const {
    std::vector<const Batch*> sorted;
    for (auto& batch : _batches)
        if (!batch->instances.empty()) sorted.push_back(batch.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Batch* a, const Batch* b) {
        if (a->opaque() != b->opaque()) return a->opaque();
        // Opaque batches draw in any order: like ones side by side share a call.
        if (a->opaque()) return std::tie(a->key.program, a->key.mesh, a->texture) < std::tie(b->key.program, b->key.mesh, b->texture);
        if (a->key.sortingLayer != b->key.sortingLayer) return a->key.sortingLayer < b->key.sortingLayer;
        if (a->key.sortingOrder != b->key.sortingOrder) return a->key.sortingOrder < b->key.sortingOrder;
        // The larger mean depth draws first: depths 4 and 6 average 5 and go before a batch at 3.
        // Empty batches were left out above, so the divisor is not zero.
        return a->depthSum / a->instances.size() > b->depthSum / b->instances.size();
    });
    return sorted;
}

size_t RenderQueue::instanceCount() const {
    size_t count = 0;
    for (auto& batch : _batches) count += batch->instances.size();
    return count;
}
