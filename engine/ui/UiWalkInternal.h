#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

// What the canvas groups and masks above a node say about it.
struct UiWalkState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

// Visits a canvas's tree in drawing order (parents before children, siblings in order), skipping
// inactive objects and nested canvases that draw as layers of their own. The visitor has
// `Visit(GameObject&, const UiWalkState&)`, `PushClip(Rect)` and `PopClip()`.
template <class Visitor>
void WalkUiNode(GameObject& object, const Canvas& layer, UiWalkState state, Visitor& visitor) {
    if (!object.activeSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas != &layer && canvas->isSortingRoot()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        if (group->ignoreParentGroups()) state.alpha = 1.0f, state.interactable = state.blocksRaycasts = true;
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    const auto* mask = object.GetComponent<RectMask2D>();
    const bool masks = mask && mask->enabled();
    if (masks) {
        const Rect own = mask->screenRect();
        state.clip = state.clipped ? state.clip.Intersection(own) : own;
        state.clipped = true;
        visitor.PushClip(own);
    }
    visitor.Visit(object, state);
    for (Transform* child : object.transform().children()) WalkUiNode(child->gameObject(), layer, state, visitor);
    if (masks) visitor.PopClip();
}

template <class Visitor>
void WalkCanvas(Canvas& canvas, Visitor& visitor) {
    UiWalkState state;
    if (const Transform* parent = canvas.transform().parent()) {
        const CanvasGroup::Effect above = CanvasGroup::EffectOn(parent->gameObject());
        state.alpha = above.alpha;
        state.interactable = above.interactable;
        state.blocksRaycasts = above.blocksRaycasts;
    }
    WalkUiNode(canvas.gameObject(), canvas, state, visitor);
}
