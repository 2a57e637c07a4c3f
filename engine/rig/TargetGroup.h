#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Bounds.h"

// Weighted transforms that a virtual camera keeps in frame. The centre is the weighted average
// of the members' positions; a member's weight also pulls it towards that centre (and shrinks its
// radius) in the extent, so a light member matters less to the framing. Members with weight 0 or
// a destroyed transform take no part.
class TargetGroup final : public Component {
public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };
    using Targets = std::vector<Target>;

    // The list is shared: whoever hands it over (a weapon's framing list) may change it later.
    const std::shared_ptr<Targets>& targets() const { return _targets; }
    void SetTargets(std::shared_ptr<Targets> targets);
    void AddMember(Transform* target, float weight = 1.0f, float radius = 0.0f);
    void RemoveMember(Transform* target);

    bool IsEmpty() const;
    // The group's own position when it is empty.
    glm::vec3 Center() const;
    // A sphere around the centre that holds every member's sphere.
    float BoundingRadius() const;
    Bounds BoundingBox() const;

    // Each live member as the framing sees it: position pulled by its weight, and radius.
    struct Member {
        glm::vec3 position;
        float radius;
    };
    std::vector<Member> WeightedMembers() const;

private:
    std::shared_ptr<Targets> _targets = std::make_shared<Targets>();
};
