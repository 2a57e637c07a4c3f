#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "drawit/ResourceObject.h"

class NormalizedColorData;
class ResourceObject;

// The stack of voxels on the character's back, bottom first: layers of columns × rows.
class ResourceContainer : public Component {
public:
    int Count() const { return static_cast<int>(_resources.size()); }
    const std::vector<Ref<ResourceObject>>& Resources() const { return _resources; }

    void AddResource(ResourceObject& resource, bool animate);
    void CollectAnimation(ResourceObject& resource, Transform& parent, glm::vec3 finalPosition, glm::vec3 finalScale,
                          float speed);
    // Sends the lowest voxel of that colour to `finalPosition` and destroys it there.
    void RemoveResource(const NormalizedColorData& normalizedColorData, glm::vec3 finalPosition, glm::vec3 finalScale);
    // Drops the top voxel at once.
    void RemoveResource();
    void RemoveAllResources();
    bool ContainsResourceWithColor(const NormalizedColorData& normalizedColorData) const;
    void RefreshContainer();
    glm::vec3 CalculateResourcePosition(int index) const;

private:
    int _rows = 2;
    int _columns = 3;
    float _rowOffset = 0.5f;
    float _columnOffset = 0.5f;
    float _verticalOffset = 0.5f;
    float _resourceCollectSpeed = 7.0f;
    std::vector<Ref<ResourceObject>> _resources;
};
