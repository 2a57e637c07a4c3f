/*
 * Assembles the widgets that lead from the melting scene into DrawIt and connects them to their
 * logic components. Each builder places its rectangles, then adds a component that gets the parts
 * it works with through a View, except the gallery opener, whose component needs none. Clicks
 * wired here go through a Ref to that component, tested before use. Settings are loaded through
 * two helpers that fall back to defaults, so the builders always have an object to pass on.
 */
#include "app/scenes/GameScene/GalleryScreens.h"

#include <memory>
#include <string>

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/scenes/ScreenWidgets.h"
#include "bridge/DrawItBridgeLevelCell.h"
#include "bridge/DrawItBridgeLevelFailedSkinUI.h"
#include "bridge/DrawItBridgeLevelFailedUI.h"
#include "bridge/DrawItBridgeLevelSelectorUI.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/DrawItBridgeSummaryColorCell.h"
#include "bridge/DrawItGalleryButtonUI.h"
#include "drawit/DrawItGameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsAssets.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;

std::shared_ptr<const DrawItBridgeSettings> BridgeSettings() {
    auto settings = SettingsAssets::Load<DrawItBridgeSettings>("DrawItBridgeSettings");
    // Default settings stand in when the asset cannot be loaded, so callers need no null check.
    return settings ? settings : std::make_shared<const DrawItBridgeSettings>();
}

std::shared_ptr<const DrawItGameSettings> DrawSettings() {
    auto settings = SettingsAssets::Load<DrawItGameSettings>("DrawItGameSettings");
    return settings ? settings : std::make_shared<const DrawItGameSettings>();
}

// One picture cell: the grid sizes it; everything inside is laid out in shares of it.
DrawItBridgeLevelCell* BuildCell() {
    auto* root = GameObject::Create("LevelCell")->AddComponent<RectTransform>();
    root->SetSizeDelta({300, 300});
    auto* button = root->gameObject().AddComponent<Button>();
    W::AddSounds(*button);
    // Both backgrounds fill the whole cell, and both objects go into the View, which lets the cell
    // tell an open picture from a locked one.
    RectTransform* open = W::Fill("UnlockedBackground", root->transform());
    W::AddShape(*open, P::paper, 36.0f);
    RectTransform* locked = W::Fill("LockedBackground", root->transform());
    W::AddShape(*locked, {0.36f, 0.38f, 0.48f, 1.0f}, 36.0f);
    RectTransform* pictureRect = W::Fill("Picture", root->transform(), 30.0f);
    // The lock is just the image the slot is built with; the cell receives the Image itself
    // through its View.
    Image* picture = W::AddImage(*pictureRect, "ui/lock");
    picture->SetPreserveAspect(true);
    RectTransform* lock = W::Place("Lock", root->transform(), A::topRight, {90, 90}, {-10, -10});
    W::AddImage(*lock, "ui/lock");
    Button* unlock = W::MakeButton("UnlockButton", root->transform(), A::bottom, {220, 84}, {0, 14}, P::video, "");
    W::AddImage(*W::Place("VideoIcon", unlock->transform(), A::left, {64, 64}, {14, 4}), "ui/icon_video");
    W::AddText(*W::Place("Label", unlock->transform(), A::centre, {140, 70}, {34, 4}), "OPEN", 44.0f);
    // The View is filled by position, and three of its entries are plain GameObject pointers.
    // Swapping the open background, locked background or lock would still compile, so keep this
    // order in step with the struct.
    auto* cell = root->gameObject().AddComponent<DrawItBridgeLevelCell>(DrawItBridgeLevelCell::View{
        button, &open->gameObject(), &locked->gameObject(), picture, &lock->gameObject(), unlock});
    // The handler holds a Ref instead of the raw pointer, so a press after the cell is gone does
    // nothing.
    Ref<DrawItBridgeLevelCell> self(cell);
    unlock->onClick().Add([self] {
        if (self) self->OnUnlockLevelPressed();
    });
    return cell;
}

}  // namespace

// The back and play buttons get no handlers here; they go to the selector through its View.
void GalleryScreens::BuildGallery() {
    Canvas* screen = W::MakeScreen("Gallery", GameSceneLayout::Screen::Gallery);
    Transform& t = screen->transform();
    W::AddShape(*W::Fill("Backdrop", t), {0.16f, 0.18f, 0.32f, 0.97f}, 0.0f);
    Text* title = W::AddText(*W::Place("Title", t, A::top, {900, 160}, {0, -150}), "GALLERY", 104.0f);
    title->SetOutline(P::ink, 0.12f);
    Button* back = W::MakeCornerButton("BackButton", t, "ui/icon_back");
    RectTransform* gridRect = W::Place("Grid", t, A::top, {960, 1300}, {0, -300});
    auto* grid = gridRect->gameObject().AddComponent<GridLayoutGroup>();
    // The column count is fixed at three, so more pictures add rows rather than making the grid
    // wider.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    Button* play = W::MakeButton("PlayButton", t, A::bottom, {600, 170}, {0, 110}, P::play, "PLAY", 90.0f);
    // The template wraps the BuildCell function, not a finished cell, so no cell exists until the
    // selector asks for one.
    screen->gameObject().AddComponent<DrawItBridgeLevelSelectorUI>(
        DrawItBridgeLevelSelectorUI::View{Template<DrawItBridgeLevelCell>(BuildCell), back, play, grid}, BridgeSettings(),
        DrawSettings());
    // Comes last, once the widgets and the selector are in place, and leaves the gallery hidden
    // when the scene starts.
    screen->gameObject().SetActive(false);
}

void GalleryScreens::AddGalleryButton(Transform& menu) {
    RectTransform* rect = W::Place("GalleryButton", menu, A::right, {150, 150}, {-40, 90});
    // With the pivot in the middle of the right edge, a change of size or scale grows the button
    // towards the screen's inside and leaves its gap to the border alone.
    rect->SetPivot({1.0f, 0.5f});
    W::AddShape(*rect, P::tab, 40.0f);
    auto* button = rect->gameObject().AddComponent<Button>();
    W::AddSounds(*button);
    Image* icon = W::AddImage(*W::Place("Icon", rect->transform(), A::centre, {116, 116}), "ui/icon_gallery");
    // Set 150 to the left of the button's left edge, so the balloon stands beside the button
    // instead of covering the icon.
    Image* balloon = W::AddImage(*W::Place("Balloon", rect->transform(), A::left, {130, 150}, {-150, 40}), "ui/balloon");
    rect->gameObject().AddComponent<DrawItGalleryButtonUI>(DrawItGalleryButtonUI::View{button, icon, balloon}, BridgeSettings());
}

// Three views share the panel's rectangle: an invitation, a large draw button and a colour
// summary. They are built on top of one another, and the logic component added at the end receives
// all three objects to choose between them.
void GalleryScreens::AddDrawItPanel(Transform& screen, float y) {
    auto settings = BridgeSettings();
    RectTransform* panel = W::Place("DrawItPanel", screen, A::centre, {900, 300}, {0, y});

    RectTransform* invitation = W::Fill("Default", panel->transform());
    W::AddShape(*invitation, {0.0f, 0.0f, 0.0f, 0.35f}, 40.0f);
    W::AddText(*W::Fill("Label", invitation->transform(), 30.0f),
               "Melt pixels to gather colour, then paint it in DRAW IT!", 50.0f)
        ->SetWrap(true);

    RectTransform* force = W::Fill("ForceDraw", panel->transform());
    Button* draw = W::MakeButton("DrawForceButton", force->transform(), A::centre, {700, 190}, {0, 0}, P::tab, "DRAW IT!", 90.0f);
    W::AddImage(*W::Place("Icon", draw->transform(), A::left, {120, 120}, {30, 6}), "ui/icon_gallery");
    // The icon takes up 30 to 150 from the button's left edge, so a label starting at 160 clears
    // it by 10. If the button has no child of that name, the text keeps its place.
    if (Transform* label = draw->transform().Find("Label"))  // centred right of the icon, not under it
        label->gameObject().GetComponent<RectTransform>()->SetOffsets({160.0f, 14.0f}, {-24.0f, -14.0f});

    RectTransform* summary = W::Fill("ColorSummary", panel->transform());
    W::AddShape(*summary, {0.0f, 0.0f, 0.0f, 0.35f}, 40.0f);
    const auto& colors = settings->EnabledNormalizedColorTypes();
    // There is room for eight bars, in two rows of four; colours after the eighth get none.
    for (std::size_t i = 0; i < colors.size() && i < 8; ++i) {
        // Columns stand at -380, -200, -20 and 160. The sixth colour, i = 5, lands at x = -200 in
        // the lower row. Bars are 170 wide, so the last column ends at 245 and leaves the panel's
        // right end to the draw button.
        const float x = -380.0f + 180.0f * static_cast<float>(i % 4);
        const float row = i < 4 ? 60.0f : -40.0f;
        RectTransform* bar = W::Place("ColorBar", summary->transform(), A::centre, {170, 80}, {x, row});
        Image* fill = W::AddBar(*W::Place("Bar", bar->transform(), A::top, {160, 34}), Color::white());
        Text* text = W::AddText(*W::Place("FillText", bar->transform(), A::bottom, {180, 44}), "", 36.0f);
        // Each bar has its own cell for one colour, while the settings object is shared with the
        // panel's logic.
        bar->gameObject().AddComponent<DrawItBridgeSummaryColorCell>(colors[i], text, fill, settings);
    }
    Button* open = W::MakeIconButton("DrawButton", summary->transform(), A::right, 150, {-30, 10}, "ui/icon_gallery", P::tab);

    auto* logic = panel->gameObject().AddComponent<DrawItBridgeLevelFailedUI>(
        DrawItBridgeLevelFailedUI::View{&invitation->gameObject(), &force->gameObject(), &summary->gameObject()}, settings);
    // One Ref serves both buttons, but they call different methods: the large one forces drawing,
    // the small one in the summary takes the ordinary way in.
    Ref<DrawItBridgeLevelFailedUI> self(logic);
    draw->onClick().Add([self] {
        if (self) self->OnDrawForceButtonPressed();
    });
    open->onClick().Add([self] {
        if (self) self->OnDrawButtonPressed();
    });
    // Runs after the views, the colour cells and both handlers exist, so the first refresh works
    // on a complete panel.
    logic->Refresh();
}

void GalleryScreens::AddGalleryOpener(Transform& screen, float y) {
    // The x of 400 is fixed and the caller chooses only the height, which lets the button line up
    // with a row of the end screen.
    Button* open = W::MakeIconButton("GalleryOpener", screen, A::centre, 150, {400, y}, "ui/icon_gallery", P::tab);
    // The logic sits on the button's own object, so the two live and die together.
    auto* logic = open->gameObject().AddComponent<DrawItBridgeLevelFailedSkinUI>();
    Ref<DrawItBridgeLevelFailedSkinUI> self(logic);
    open->onClick().Add([self] {
        if (self) self->OnDrawButtonPressed();
    });
}
