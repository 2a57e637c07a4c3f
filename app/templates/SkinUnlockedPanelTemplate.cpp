/*
 * Builds the panel for a newly won skin: a full-screen shade, then a card with a title, caption,
 * picture and two buttons. The panel component goes on the screen's object last, because it is
 * constructed with the picture and both buttons.
 */
#include "app/templates/SkinUnlockedPanelTemplate.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/scenes/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SkinUnlockedPanelUI.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;

}  // namespace

Template<SkinUnlockedPanelUI> SkinUnlockedPanelTemplate() {
    return Template<SkinUnlockedPanelUI>([] {
        Canvas* screen = W::MakeScreen("SkinUnlockedPanel", GameSceneLayout::Screen::SkinUnlocked);
        Transform& t = screen->transform();
        W::AddShape(*W::Fill("Shade", t), P::shade, 0.0f);  // takes the presses meant for the menu
        RectTransform* card = W::Place("Card", t, A::centre, {820, 1000}, {0, 60});
        W::AddImage(*card, "ui/panel", P::paper, 44.0f);
        Text* title = W::AddText(*W::Place("Title", card->transform(), A::top, {700, 120}, {0, -40}), "NEW SKIN!", 90.0f,
                                 P::coin);
        title->SetOutline(P::ink, 0.12f);
        // The caption's offset is the title's offset plus its height, 40 + 120 = 160, so a taller
        // title has to push it down.
        W::AddText(*W::Place("Caption", card->transform(), A::top, {700, 70}, {0, -160}), "You won it. Wear it now?",
                   46.0f, P::muted);
        // The lock is only the first picture shown; the image itself goes to the panel component
        // below.
        Image* skin = W::AddImage(*W::Place("Skin", card->transform(), A::centre, {440, 440}, {0, 10}), "ui/lock");
        skin->SetRaycastTarget(false);
        Button* wear = W::MakeButton("SelectSkinButton", card->transform(), A::bottom, {560, 160}, {0, 50}, P::play,
                                     "WEAR IT", 80.0f);
        wear->SetSubmitDefault(true);
        // The last argument has an alpha of zero, so that colour adds nothing visible behind the
        // icon.
        Button* close = W::MakeIconButton("CloseButton", card->transform(), A::topRight, 110, {-20, -20},
                                          "ui/icon_close", {0.0f, 0.0f, 0.0f, 0.0f});
        return screen->gameObject().AddComponent<SkinUnlockedPanelUI>(skin, wear, close);
    });
}
