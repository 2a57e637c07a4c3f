/*
 * Resolves a slot to the component's own index field by reference, so list edits write straight
 * into the component.
 */
#include "engine/core/HookList.h"

#include "engine/core/Component.h"

int32_t& HookIndex::operator()(Component& component) const { return component._hookIndex[static_cast<size_t>(slot)]; }
