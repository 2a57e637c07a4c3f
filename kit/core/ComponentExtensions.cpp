#include "kit/core/ComponentExtensions.h"

void ComponentExtensions::RemoveAllChildren(const Component& component, bool destroyImmediate) {
    Transform& parent = component.transform();
    if (!destroyImmediate) {
        for (Transform* child : parent.children()) Object::Destroy(&child->gameObject());
        return;
    }
    // Child 0 until none is left; stop if a child would not leave (it was already destroyed).
    while (parent.childCount() > 0) {
        const int before = parent.childCount();
        Object::DestroyImmediate(&parent.GetChild(0)->gameObject());
        if (parent.childCount() >= before) break;
    }
}
