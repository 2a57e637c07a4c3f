#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"
#include "engine/core/OrderedSlotList.h"

enum class Space { Self, World };

class Transform;

// Told whenever a watched transform or one of its parents moves, so that mirrors of transforms
// (physics bodies and colliders) need not poll every object every step.
class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a GameObject, local to its parent. World values are derived on
// demand by walking the parents (hierarchies here are shallow); nothing is cached.
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return _localPosition; }
    glm::quat localRotation() const { return _localRotation; }
    glm::vec3 localScale() const { return _localScale; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalScale(glm::vec3 scale);
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;  // degrees
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::vec3 forward() const;  // +z
    glm::vec3 up() const;       // +y
    glm::vec3 right() const;    // +x
    void SetUp(glm::vec3 up);   // rotates so that `up` points along the given direction

    void Translate(glm::vec3 delta, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    Transform* parent() const { return _parent; }
    Transform* root();
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children().size()); }
    Transform* GetChild(int index) const { return children().at(index); }
    const std::vector<Transform*>& children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Set whenever this transform or a parent moves; whoever reads it clears it.
    bool hasChanged = true;
    // Renewed whenever this transform or a parent moves; readers keep it and compare.
    const uint64_t& changeStamp() const { return _changeStamp; }

    // A watcher must remove itself before it dies.
    void AddWatcher(TransformWatcher* watcher);
    void RemoveWatcher(TransformWatcher* watcher);

private:
    friend class GameObject;
    void MarkChanged();
    // Where a world position or rotation lies in the parent's space.
    glm::vec3 LocalPositionFor(glm::vec3 position) const;
    glm::quat LocalRotationFor(glm::quat rotation) const;
    void DetachFromParent();
    // Whole trees die in linear time: children of a destroyed parent do not erase themselves.
    void ForgetChildren();
    void AddChild(Transform& child);
    // A melted pixel leaves a hole in its picture's long child list; holes are closed in one
    // pass when the list is next read, or when they are half of it.
    struct ChildSlot {
        int32_t& operator()(Transform& child) const { return child._childSlot; }
    };
    using ChildList = OrderedSlotList<Transform, ChildSlot>;
    void CloseHoles() const;

    uint64_t _changeStamp = ChangeStamp::Next();
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    int32_t _childSlot = -1;  // where this is in the parent's list
    // A picture is thousands of leaves watched by one collider each: they hold no vectors.
    std::unique_ptr<ChildList> _children;
    TransformWatcher* _watcher = nullptr;
    std::unique_ptr<std::vector<TransformWatcher*>> _moreWatchers;
};
