#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children one below the other, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};
