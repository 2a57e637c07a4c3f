/*
 * Builds the offline popup as a tree of UI objects under one screen and returns its root. The
 * shade is made first and fills the screen; the card comes next and holds the icon, title, text
 * and retry button. Both offline components sit on the screen's object, and the popup one takes
 * the retry button, so the button has to exist first.
 */
#include "app/templates/OfflinePopupTemplate.h"

#include "app/scenes/ScreenWidgets.h"
#include "engine/render/Camera.h"  // Canvas.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/services/OfflineController.h"
#include "kit/services/OfflinePopUp.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;

constexpr Color kShadeTop{0.16f, 0.10f, 0.26f, 0.90f};
constexpr Color kShadeBottom{0.05f, 0.06f, 0.12f, 0.90f};

GameObject* BuildPopup() {
    Canvas* screen = W::MakeScreen("OfflinePopup", 0);
    Transform& t = screen->transform();
    W::AddGradient(*W::Fill("Shade", t), kShadeTop, kShadeBottom);  // takes the presses meant for the game
    RectTransform* card = W::Place("Card", t, A::centre, {880, 900}, {0, 40});
    W::AddImage(*card, "ui/panel", P::paper, 44.0f);
    Transform& c = card->transform();
    W::AddImage(*W::Place("Icon", c, A::top, {210, 210}, {0, -50}), "ui/icon_fuel_warning")->SetRaycastTarget(false);
    // Each offset adds the height above it and a gap of 10: 50 + 210 + 10 = 270 here, then 270 +
    // 130 + 10 = 410 for the body.
    W::AddText(*W::Place("Title", c, A::top, {800, 130}, {0, -270}), "NO INTERNET", 96.0f, P::ink);
    Text* body = W::AddText(*W::Place("Body", c, A::top, {760, 210}, {0, -410}),
                            "Meltpaint needs a connection to go on. Check your network, then try again.", 50.0f,
                            P::muted, TextAnchor::MiddleCenter, TextRole::Body);
    body->SetWrap(true);
    Button* retry = W::MakeButton("Retry", c, A::bottom, {520, 170}, {0, 60}, P::play, "RETRY", 72.0f);
    retry->SetSubmitDefault(true);
    screen->gameObject().AddComponent<TremoGameKit::Offline::OfflineController>();
    screen->gameObject().AddComponent<TremoGameKit::Offline::OfflinePopUp>(retry);
    return &screen->gameObject();
}

}  // namespace

Template<GameObject> OfflinePopupTemplate() { return Template<GameObject>(&BuildPopup); }
