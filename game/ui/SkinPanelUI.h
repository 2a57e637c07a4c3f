#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ScrollRect;
class SkinUI;

// The skin shop: one row per skin of every weapon, in a horizontal scroll view whose arrows
// hint at the rows out of sight.
class SkinPanelUI : public Component {
public:
    struct View {
        Transform* itemsRootTransform = nullptr;  // nullptr: the panel's own transform
        ScrollRect* scrollRect = nullptr;
        GameObject* leftArrow = nullptr;
        GameObject* rightArrow = nullptr;
    };

    SkinPanelUI(Template<SkinUI> skinUITemplate, const View& view);

    void UpdateArrows();

    void Start() override;
    void Update() override { UpdateArrows(); }

private:
    Template<SkinUI> _skinUITemplate;
    Ref<Transform> _itemsRootTransform;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _leftArrow;
    Ref<GameObject> _rightArrow;
};
