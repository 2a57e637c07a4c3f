/*
 * Keeps an ordered stack in which a voxel's index in _resources decides its place, through
 * CalculateResourcePosition. Adding appends a voxel and flies it in; removing one erases its entry
 * at once, and RefreshContainer then closes the gap. Running tweens are killed before a voxel is
 * given a new place, or two would pull at the same transform.
 */
#include "drawit/ResourceContainer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bridge/NormalizedColorData.h"
#include "drawit/ResourceObject.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {

// Compares the colour type only; a voxel without colour data matches nothing.
bool SameType(const ResourceObject& resource, const NormalizedColorData& color) {
    return resource.GetNormalizedColorData() &&
           resource.GetNormalizedColorData()->GetNormalizedColorType() == color.GetNormalizedColorType();
}

}  // namespace

void ResourceContainer::AddResource(ResourceObject& resource, bool animate) {
    // Taken before the append, so it equals the new voxel's index.
    const int k = Count();
    _resources.emplace_back(&resource);
    CollectAnimation(resource, transform(), CalculateResourcePosition(k), glm::vec3(1.0f),
                     animate ? _resourceCollectSpeed : 0.0f);
}

void ResourceContainer::CollectAnimation(ResourceObject& resource, Transform& parent, glm::vec3 finalPosition,
                                         glm::vec3 finalScale, float speed) {
    Transform& voxel = resource.transform();
    Tweens::Kill(&voxel);
    voxel.SetParent(&parent, true);
    // Zero speed means "place it now", and leaving here also keeps it out of the division below.
    if (speed <= 0.0f) {
        voxel.SetLocalPosition(finalPosition);
        voxel.SetLocalScale(finalScale);
        return;
    }
    Sequence::Create()
        .Append(Tweens::PunchScale(voxel, transform().localScale() * 0.7f, 0.6f, 10, 1.0f))
        .Append(Tweens::Scale(voxel, finalScale, 0.15f));
    Tweens::LocalRotateQuaternion(voxel, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.5f);
    // The voxel arcs over the stack and drops into its place; the climb is timed by its length
    // in the stack's own space.
    const glm::vec3 raised{finalPosition.x, std::max(finalPosition.y + 0.5f, 1.2f), finalPosition.z};
    // A final height of 0 is raised to 1.2, one of 1.0 to 1.5. At speed 7 a climb of 3.5 takes 0.5
    // s, and the drop adds 0.2 s.
    const float distance = glm::distance(voxel.localPosition(), raised);
    Sequence::Create().Append(Tweens::LocalMove(voxel, raised, distance / speed)).Append(Tweens::LocalMove(voxel, finalPosition, 0.2f));
}

void ResourceContainer::RemoveResource(const NormalizedColorData& normalizedColorData, glm::vec3 finalPosition,
                                       glm::vec3 finalScale) {
    const auto found = std::find_if(_resources.begin(), _resources.end(), [&](const Ref<ResourceObject>& resource) {
        return resource && SameType(*resource, normalizedColorData);
    });
    if (found == _resources.end()) return;
    ResourceObject* resource = found->get();
    // The voxel stops counting as held before it flies, so a second call picks another one. The
    // rest keep their places until the flight ends.
    _resources.erase(found);
    Transform& voxel = resource->transform();
    Tweens::Kill(&voxel);
    voxel.SetParent(nullptr, true);
    Tweens::Scale(voxel, finalScale, 0.5f);
    // Either object may be destroyed during the half second of flight, so the callback tests both
    // references.
    Ref<ResourceContainer> self(this);
    Ref<ResourceObject> flying(resource);
    Tweens::Move(voxel, finalPosition, 0.5f).OnComplete([self, flying] {
        if (flying) Object::Destroy(&flying->gameObject());
        if (self) self->RefreshContainer();
    });
}

void ResourceContainer::RemoveResource() {
    if (_resources.empty()) return;
    // An entry whose voxel is already gone is still popped.
    if (ResourceObject* top = _resources.back().get()) Object::Destroy(&top->gameObject());
    _resources.pop_back();
    RefreshContainer();
}

void ResourceContainer::RemoveAllResources() {
    for (const Ref<ResourceObject>& resource : _resources)
        if (resource) Object::Destroy(&resource->gameObject());
    _resources.clear();
}

bool ResourceContainer::ContainsResourceWithColor(const NormalizedColorData& normalizedColorData) const {
    return std::any_of(_resources.begin(), _resources.end(), [&](const Ref<ResourceObject>& resource) {
        return resource && SameType(*resource, normalizedColorData);
    });
}

// Voxels still flying in go straight to their new place: their old one may have moved down.
void ResourceContainer::RefreshContainer() {
    for (int k = 0; k < Count(); ++k) {
        ResourceObject* resource = _resources[static_cast<size_t>(k)].get();
        // An empty entry keeps its index, so the voxels above do not drop into its place.
        if (!resource) continue;
        Tweens::Kill(&resource->transform());
        resource->transform().SetLocalPosition(CalculateResourcePosition(k));
        resource->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        resource->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

glm::vec3 ResourceContainer::CalculateResourcePosition(int index) const {
    // With 3 columns and 2 rows a layer holds 6. Index 10 is column 1, row 1, layer 1, which gives
    // (0.5, 0.5, -0.5).
    const int layer = _columns * _rows;
    return {_columnOffset * static_cast<float>(index % _columns), _verticalOffset * static_cast<float>(index / layer),
            -_rowOffset * static_cast<float>((index / _columns) % _rows)};
}
