/*
 * Keeps the process-wide list of enabled renderers and decides, per camera, whether a renderer's
 * instances are copied from an earlier frame or collected anew. Enabling adds a renderer to the
 * list and disabling releases its slot; the render system compacts the list, then walks it and
 * calls Gather on each entry its camera's mask admits. Gather compares the look, the sorting and
 * the change stamps of transform and material with those saved beside the kept instances.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/OrderedSlotList.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

int32_t& RendererRegistryIndex::operator()(Renderer& renderer) const { return renderer._registryIndex; }

namespace {

// Removal leaves a hole; holes are squeezed out at the start of a frame, keeping the order, so
// renderers that overlap at the same sorting keep their stacking when others disappear, and the
// frame's walk over the list never sees it move.
using Registry = OrderedSlotList<Renderer, RendererRegistryIndex>;

// Built on first use, so it does not depend on the order in which static objects of different
// sources are initialised.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Renderer::~Renderer() {
    // An index of 0 or more means the list still points here; without the release the next walk
    // would follow a dangling pointer.
    if (_registryIndex >= 0) OnDisable();
}

// The name is resolved once and stored as a number, so a later SortingLayer::Define does not
// renumber this renderer.
void Renderer::SetSortingLayerName(const std::string& name) { _sortingLayer = SortingLayer::GetLayerValueFromName(name); }

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    return _material ? _material : defaultMaterial();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Marks the material as shared, so the next material() call clones it instead of changing it
    // for everyone.
    _ownsMaterial = false;
}

Material& Renderer::material() {
    if (!_ownsMaterial) {
        // With no material set this clones the default one, so changing the result leaves the
        // default untouched.
        _material = sharedMaterial()->Clone();
        _ownsMaterial = true;
    }
    return *_material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // A material given here counts as the renderer's own and is not cloned by material(). Null
    // must clear the flag, or material() would dereference a null pointer.
    _ownsMaterial = _material != nullptr;
}

const std::shared_ptr<Material>& Renderer::defaultMaterial() const { return Material::defaultSprite(); }

BatchKey Renderer::KeyFor(const Material& material, const Texture2D* texture, MeshKind mesh) const {
    BatchKey key;
    key.texture = texture;
    key.sortingLayer = _sortingLayer;
    key.sortingOrder = sortingOrder;
    key.mesh = mesh;
    key.program = ProgramFor(material.shader());
    key.blend = material.blend();
    return key;
}

void Renderer::Prefetch() const {
    const GameObject& object = gameObject();
    __builtin_prefetch(&object);
    __builtin_prefetch(&object.transform().changeStamp());
    if (_material) __builtin_prefetch(&_material->changeStamp());
    __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    __builtin_prefetch(_kept.instances.data());
}

void Renderer::Gather(RenderQueue& queue) {
    const Look look = CompareLook();
    if (look == Look::Unkept) {
        Collect(queue);
        return;
    }
    KeptInstances& kept = _kept;
    // Each camera asks; the first after a change renews the version, the others find it kept.
    if (look == Look::Changed || kept.sortingLayer != _sortingLayer || kept.sortingOrder != sortingOrder) ++_lookVersion;
    const uint64_t transformStamp = transform().changeStamp(), materialStamp = sharedMaterial()->changeStamp();
    // Say the version is 4 and the look changed: the first camera raises it to 5, finds 4 saved
    // and collects; the second sees no change, finds 5 and copies.
    if (kept.valid && kept.look == _lookVersion && kept.transformStamp == transformStamp &&
        kept.materialStamp == materialStamp) {
        queue.AddKept(kept);
        return;
    }
    queue.BeginKeeping();
    Collect(queue);
    queue.EndKeeping(kept);
    kept.look = _lookVersion;
    // These stamps were read before Collect, so a change made during it still differs from them at
    // the next call and causes a fresh collection.
    kept.transformStamp = transformStamp;
    kept.materialStamp = materialStamp;
    kept.sortingLayer = _sortingLayer;
    kept.sortingOrder = sortingOrder;
}

void Renderer::OnEnable() { TheRegistry().Add(*this); }

void Renderer::OnDisable() { TheRegistry().Release(*this); }

const std::vector<Renderer*>& Renderer::registered() { return TheRegistry().slots(); }

void Renderer::CompactRegistry() { TheRegistry().Compact(); }

void Renderer::CompactRegistryIfSparse() { TheRegistry().CompactIfSparse(); }
