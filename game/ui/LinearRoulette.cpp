/*
 * Turns the position of an animated pointer into a multiplier by finding the text tile that
 * contains it and parsing that tile's digits. LateUpdate refreshes the value, and StopPointer also
 * freezes the sweep and sets the bounce flag on the tile it landed on. With no tile under the
 * pointer, the last value stays.
 */
#include "game/ui/LinearRoulette.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

LinearRoulette::LinearRoulette(Animator* pointerAnimator, RectTransform* pointerRectTransform,
                               std::vector<Text*> tiles)
    : _pointerAnimator(pointerAnimator),
      _pointerRectTransform(pointerRectTransform),
      _pointerAnimatorParameterBounceId(Animator::StringToHash(BounceFlag)) {
    for (Text* tile : tiles) _tiles.emplace_back(tile);
}

void LinearRoulette::StartPointer() {
    if (_pointerAnimator) _pointerAnimator->SetSpeed(1.0f);
    // Clears the flag on all tiles, since the one set by the last stop is not remembered.
    for (const Ref<Text>& tile : _tiles)
        if (Animator* animator = tile ? tile->GetComponent<Animator>() : nullptr)
            animator->SetBool(_pointerAnimatorParameterBounceId, false);
}

void LinearRoulette::StopPointer() {
    if (_pointerAnimator) _pointerAnimator->SetSpeed(0.0f);
    Text* tile = PointedTile();
    if (!tile) return;
    if (Animator* animator = tile->GetComponent<Animator>()) animator->SetBool(_pointerAnimatorParameterBounceId, true);
    UpdateCurrentValue(*tile);
}

void LinearRoulette::UpdateCurrentValue(const Text& pointedText) {
    std::string number;
    // Other characters are dropped wherever they stand, so "+10x" is read from "10".
    for (char c : pointedText.text())
        if ((c >= '0' && c <= '9') || c == '.') number.push_back(c);
    // A tile without digits leaves the multiplier as it was; "x1.5" reads as 1.
    if (!number.empty()) currentValue = static_cast<int>(std::strtod(number.c_str(), nullptr));
}

void LinearRoulette::LateUpdate() { Refresh(); }

void LinearRoulette::Refresh() {
    if (Text* tile = PointedTile()) UpdateCurrentValue(*tile);
}

Text* LinearRoulette::PointedTile() const {
    if (!_pointerRectTransform) return nullptr;
    const glm::vec3 pointer = _pointerRectTransform->transform().position();
    // The first match in tile order wins, so where two tiles overlap the earlier one counts.
    for (const Ref<Text>& tile : _tiles)
        if (tile && tile->rectTransform().ContainsScreenPoint({pointer.x, pointer.y})) return tile.get();
    return nullptr;
}
