#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The game's own helpers for placing template copies and clearing a transform's children.
class ComponentExtensions {
public:
    // A copy of `original` at the component's position and rotation; destroyed after
    // `destroyAfterSeconds` when that is above 0. Null when there is no template.
    template <class T>
    static T* InstantiateAtCurrentTransform(const Component& component, const Template<T>& original,
                                            float destroyAfterSeconds) {
        return InstantiateAtTransform(component, original, &component.transform(), destroyAfterSeconds);
    }

    // The same at `refTransform`; null when the template or the transform is missing.
    template <class T>
    static T* InstantiateAtTransform(const Component& /*component*/, const Template<T>& original,
                                     const Transform* refTransform, float destroyAfterSeconds) {
        if (!original || !refTransform) return nullptr;
        T* copy = Instantiate(original, refTransform->position(), refTransform->rotation());
        if (copy && destroyAfterSeconds > 0.0f) Object::Destroy(ObjectOf(copy), destroyAfterSeconds);
        return copy;
    }

    // Immediate: the children go now. Otherwise they stay until the end of the frame.
    static void RemoveAllChildren(const Component& component, bool destroyImmediate);

private:
    template <class T>
    static GameObject* ObjectOf(T* made) {
        if constexpr (std::is_same_v<T, GameObject>) return made;
        else return &made->gameObject();
    }
};
