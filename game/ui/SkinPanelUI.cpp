/*
 * Fills the skin list once, at Start, and then updates the scroll arrows on every Update. Rows go
 * under the root given in the view, or under the panel itself, once the old children are
 * destroyed.
 */
#include "game/ui/SkinPanelUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/ui/ShopRows.h"
#include "game/ui/SkinUI.h"

SkinPanelUI::SkinPanelUI(Template<SkinUI> skinUITemplate, const View& view)
    : _skinUITemplate(std::move(skinUITemplate)),
      _itemsRootTransform(view.itemsRootTransform),
      _scrollRect(view.scrollRect),
      _leftArrow(view.leftArrow),
      _rightArrow(view.rightArrow) {}

void SkinPanelUI::Start() {
    Transform& parent = _itemsRootTransform ? *_itemsRootTransform : transform();
    ShopRows::DestroyPlaceholders(parent);
    for (const auto& skin : ObjectExtensions::GameSettings(this).GetAllSkinDatas())
        if (SkinUI* row = Instantiate(_skinUITemplate, &parent)) row->Setup(skin);
    if (_leftArrow) _leftArrow->SetActive(false);
}

void SkinPanelUI::UpdateArrows() {
    if (!_scrollRect) return;
    const RectTransform* content = _scrollRect->content();
    // Scrolling right moves the content to negative x. The slack of one unit ignores tiny offsets:
    // -0.5 hides the arrow, -1 shows it.
    if (_leftArrow && content) _leftArrow->SetActive(content->anchoredPosition().x <= -1.0f);
    // Content that fits the view reads as position 0: nothing lies to the right then.
    const RectTransform* view = _scrollRect->viewport();
    // The content must be wider by more than one unit: 801 against 800 does not count, 802 does.
    const bool overflows = content && view && content->size().x > view->size().x + 1.0f;
    if (_rightArrow) _rightArrow->SetActive(overflows && _scrollRect->horizontalNormalizedPosition() < 1.0f);
}
