#pragma once

#include "engine/ui/LayoutGroup.h"

// Lays the children out in one row or one column with `spacing` between them. A child keeps its
// own size unless the group controls it on that axis: along the line, controlled children share
// the free length equally; across it they fill the padded rectangle.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool childControlWidth() const { return _controlWidth; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControl(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }

    void SetLayout() override;
    glm::vec2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    float ChildSize(const RectTransform& child, int axis, float controlled) const;

    int _mainAxis;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
};
