#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;
class RectTransform;
class Text;

// A row of multiplier tiles and a pointer an animation sweeps across them; the multiplier is the
// tile under the pointer.
class LinearRoulette : public Component {
public:
    static constexpr const char* BounceFlag = "bounce";

    LinearRoulette(Animator* pointerAnimator, RectTransform* pointerRectTransform, std::vector<Text*> tiles);

    int currentValue = 1;

    void StartPointer();
    void StopPointer();
    // The tile's digits (and point) read as a whole number: "x3" gives 3.
    void UpdateCurrentValue(const Text& pointedText);

    // Reads the tile under the pointer into `currentValue`. Done after the frame's motion, so
    // what is read is where the pointer is drawn; anything showing the value may call it first.
    void Refresh();
    void LateUpdate() override;

private:
    Text* PointedTile() const;

    Ref<Animator> _pointerAnimator;
    std::vector<Ref<Text>> _tiles;
    Ref<RectTransform> _pointerRectTransform;
    int _pointerAnimatorParameterBounceId;
};
