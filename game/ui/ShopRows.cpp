/*
 * Clears a parent by destroying each child's object, looping over a copy because destruction may
 * alter the original list.
 */
#include "game/ui/ShopRows.h"

#include <vector>

#include "engine/core/GameObject.h"

void ShopRows::DestroyPlaceholders(Transform& parent) {
    const std::vector<Transform*> children(parent.children().begin(), parent.children().end());
    for (Transform* child : children) Object::Destroy(&child->gameObject());
}
