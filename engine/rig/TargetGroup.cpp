/*
 * Reduces a shared list of weighted transforms to a centre, a radius and a box. Center comes
 * first, WeightedMembers pulls the members towards it, and both extents are built from those
 * pulled members. Nothing is cached, so changes to the list or to a transform show in the next
 * call.
 */
#include "engine/rig/TargetGroup.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace {

bool Counts(const TargetGroup::Target& t) { return t.target && t.weight > 0.0f; }

}  // namespace

void TargetGroup::SetTargets(std::shared_ptr<Targets> targets) {
    // A null list becomes a new empty one, because the other methods dereference _targets
    // unchecked.
    _targets = targets ? std::move(targets) : std::make_shared<Targets>();
}

void TargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!target) {
        Debug::LogWarning("TargetGroup::AddMember without a transform; ignored");
        return;
    }
    _targets->push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(Transform* target) {
    // Every entry for this transform goes, including duplicates, and other holders of the list see
    // it too.
    std::erase_if(*_targets, [target](const Target& t) { return t.target.get() == target; });
}

bool TargetGroup::IsEmpty() const { return std::none_of(_targets->begin(), _targets->end(), Counts); }

glm::vec3 TargetGroup::Center() const {
    glm::vec3 sum(0.0f);
    float weights = 0.0f;
    for (const Target& t : *_targets) {
        if (!Counts(t)) continue;
        sum += t.target->position() * t.weight;
        weights += t.weight;
    }
    return weights > 0.0f ? sum / weights : transform().position();
}

// Weights are taken relative to the heaviest member, which keeps its place. With weight 2 at x = 0
// and weight 1 at x = 6 the centre is 2, and the lighter member is seen at x = 4 with half its
// radius.
std::vector<TargetGroup::Member> TargetGroup::WeightedMembers() const {
    std::vector<Member> members;
    float maxWeight = 0.0f;
    for (const Target& t : *_targets)
        if (Counts(t)) maxWeight = std::max(maxWeight, t.weight);
    if (maxWeight <= 0.0f) return members;
    const glm::vec3 centre = Center();
    for (const Target& t : *_targets) {
        if (!Counts(t)) continue;
        const float share = t.weight / maxWeight;
        members.push_back({centre + (t.target->position() - centre) * share, std::max(0.0f, t.radius) * share});
    }
    return members;
}

float TargetGroup::BoundingRadius() const {
    const glm::vec3 centre = Center();
    float radius = 0.0f;
    for (const Member& m : WeightedMembers()) radius = std::max(radius, glm::distance(m.position, centre) + m.radius);
    return radius;
}

Bounds TargetGroup::BoundingBox() const {
    const std::vector<Member> members = WeightedMembers();
    if (members.empty()) return Bounds(Center(), glm::vec3(0.0f));
    // Starting from a member rather than from zero keeps the world origin out of the box.
    glm::vec3 lo(members[0].position), hi(members[0].position);
    for (const Member& m : members) {
        lo = glm::min(lo, m.position - glm::vec3(m.radius));
        hi = glm::max(hi, m.position + glm::vec3(m.radius));
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    return box;
}
