#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/OrderedSlotList.h"

class Component;

// The per-frame hooks the engine keeps a list of components for, one list each.
enum class HookSlot : uint8_t { Update, FixedUpdate, LateUpdate, Start };
inline constexpr size_t HookSlotCount = 4;

// Where a component keeps its index in one hook's list.
struct HookIndex {
    HookSlot slot;
    int32_t& operator()(Component& component) const;
};

// The components that receive one hook, in the order they joined; components may come and go
// from inside their own hooks.
using HookList = OrderedSlotList<Component, HookIndex>;
