#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Font.h"

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its rectangle. The UI system lays out every group before each
// draw; `SetLayout` does it at once (after adding rows, when a size is read the same frame).
// Children are measured from the top-left of the padded rectangle, as rows of a list expect.
class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    virtual void SetLayout() = 0;
    // The size the children want, padding included (what a ContentSizeFitter gives the group).
    virtual glm::vec2 preferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* OwnRect() const;
    // Offset of the content from the top-left of the rectangle along `axis` for content of
    // `required` units (padding excluded), following the child alignment.
    float StartOffset(int axis, float required) const;
    // Anchors the child to the top-left corner and places it `position` units from it along
    // `axis` (downwards for the vertical axis), with `size` along that axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};
