/*
 * Lays out the skin shop: a clipped, sideways scrolling list with an arrow at either side.
 * FillSkinPanel builds the viewport, the content and the arrows, then hands them to SkinPanelUI
 * along with a template made from BuildSkinRow. Each row gathers its widgets in a SkinUIView,
 * which its SkinUI component receives on creation. Prices, names and progress texts start empty
 * here.
 */
#include "app/scenes/GameScene/SkinScreens.h"

#include "app/scenes/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/SkinPanelUI.h"
#include "game/ui/SkinUI.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;

// The 700 high card and the 100 high ads button leave a gap of 20 in the row's 820. The view's 850
// holds that height plus the list's padding of 10 above and below.
constexpr glm::vec2 kRowSize{300, 820};
constexpr glm::vec2 kViewSize{960, 850};

// The card's button tells its state: the price with a coin, "WEAR" once owned, or the progress
// towards the achievement that wins it.
SkinUIView CardButton(Transform& card, SkinUIView view) {
    // The button gets no label of its own; the texts below lie over one another on it, one for
    // each state.
    view.button = W::MakeButton("BuyButton", card, A::bottom, {260, 120}, {0, 22}, P::play, "");
    // Must follow MakeButton, since it replaces the fill and the disabled colour set there.
    W::GreyWhenUnusable(*view.button, P::play);
    Transform& buy = view.button->transform();
    view.priceIconImage = W::AddImage(*W::Place("CoinIcon", buy, A::left, {62, 62}, {12, 4}), "sprites/coin");
    // The coin covers 12 to 74 from the left edge and the price box 80 to 246, so a long price
    // shrinks inside its box instead of running over the coin.
    view.priceText = W::AddText(*W::Place("Price", buy, A::right, {166, 80}, {-14, 4}), "", 50.0f, Color::white(),
                                TextAnchor::MiddleRight);
    view.unlockedText = W::AddText(*W::Fill("Unlocked", buy, 14.0f), "WEAR", 58.0f);
    view.achievementText = W::AddText(*W::Fill("Achievement", buy, 12.0f), "", 34.0f);
    view.achievementText->SetWrap(true);
    return view;
}

// Builds a row without a parent, as it serves as the template's builder. The view is filled piece
// by piece and passed to SkinUI last, so a widget added later in the function would not reach it.
SkinUI* BuildSkinRow() {
    auto* row = GameObject::Create("SkinRow")->AddComponent<RectTransform>();
    row->Place(A::centre, kRowSize);
    Transform& t = row->transform();
    RectTransform* card = W::Place("Card", t, A::top, {300, 700});
    // The card takes no pointer hits, which leaves them to the buttons.
    W::AddImage(*card, "ui/tile", Color::white(), 24.0f)->SetRaycastTarget(false);
    SkinUIView view;
    view.image = W::AddImage(*W::Place("Picture", card->transform(), A::top, {260, 260}, {0, -30}), "ui/lock");
    view.image->SetRaycastTarget(false);
    view.nameText = W::AddText(*W::Place("Name", card->transform(), A::top, {280, 80}, {0, -310}), "", 54.0f, P::ink);
    // CardButton works on a copy of the view, so its result must be assigned back or the button's
    // fields are lost.
    view = CardButton(card->transform(), view);

    RectTransform* ads = W::Place("AdsView", t, A::bottom, {260, 100}, {0, 0});
    // The view holds the whole object, so the icon, coins text and button can be shown or hidden
    // together.
    view.adsView = &ads->gameObject();
    W::AddImage(*ads, "ui/button", P::video, 32.0f);
    view.adsButton = ads->gameObject().AddComponent<Button>();
    W::AddImage(*W::Place("VideoIcon", ads->transform(), A::left, {68, 68}, {16, 3}), "ui/icon_video");
    view.adsCoinsText = W::AddText(*W::Place("AdsCoins", ads->transform(), A::right, {150, 70}, {-16, 3}), "", 48.0f,
                                   Color::white(), TextAnchor::MiddleRight);
    return row->gameObject().AddComponent<SkinUI>(view);
}

// The arrow is a plain image that takes no presses. Its pivot equals its anchor, so an x of -18 on
// the left, or 18 on the right, pushes it 18 units out past the panel's edge.
GameObject* Arrow(Transform& panel, const char* name, const char* sprite, glm::vec2 anchor, float x) {
    RectTransform* arrow = W::Place(name, panel, anchor, {84, 120}, {x, -20});
    W::AddImage(*arrow, sprite, P::tab)->SetRaycastTarget(false);
    return &arrow->gameObject();
}

}  // namespace

void FillSkinPanel(RectTransform& panel) {
    RectTransform* viewport = W::Place("Viewport", panel.transform(), A::top, kViewSize, {0, -150});
    viewport->gameObject().AddComponent<RectMask2D>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    scroll->SetDirections(true, false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);

    auto* content = GameObject::Create("Content", &viewport->transform())->AddComponent<RectTransform>();
    // Pinned to the viewport's left edge and stretched over its height. With the pivot on the left
    // as well, added rows make the content grow to the right and the first row stays put.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({kViewSize.x, 0});
    auto* list = content->gameObject().AddComponent<HorizontalLayoutGroup>();
    list->SetSpacing(30.0f);
    list->SetPadding({.left = 20, .right = 20, .top = 10, .bottom = 10});
    list->SetChildAlignment(TextAnchor::MiddleLeft);
    // Width follows the rows, which replaces the starting width set above; height stays with the
    // stretched anchors. Three rows of 300 need 20 + 900 + 2 * 30 + 20 = 1000, slightly more than
    // the 960 wide view, so scrolling begins there.
    content->gameObject().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                                     ContentSizeFitter::FitMode::Unconstrained);
    scroll->SetContent(content);

    SkinPanelUI::View view;
    view.itemsRootTransform = &content->transform();
    view.scrollRect = scroll;
    view.leftArrow = Arrow(panel.transform(), "LeftArrow", "ui/arrow_left", A::left, -18);
    view.rightArrow = Arrow(panel.transform(), "RightArrow", "ui/arrow_right", A::right, 18);
    panel.gameObject().AddComponent<SkinPanelUI>(Template<SkinUI>(BuildSkinRow), view);
}
