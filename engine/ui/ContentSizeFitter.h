#pragma once

#include "engine/core/Component.h"

// Sizes its rectangle to the preferred size of the layout group beside it, on the axes asked:
// a scroll view's content that grows with its rows.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return _horizontal; }
    FitMode verticalFit() const { return _vertical; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }

    void Fit();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};
