/*
 * Builds the mode's four canvases (joystick input, play, finished picture, failure) along with the
 * settings and pause screens. Each builder returns its canvas and passes the buttons or joystick
 * that others need back through reference parameters. BuildDrawItScreens collects these, hides the
 * four canvases and gives them to one DrawItUI component. The settings panel is made first, since
 * both the play screen's gear and the pause screen refer to it.
 */
#include "app/scenes/DrawItScene/DrawItScreens.h"

#include <algorithm>

#include "app/scenes/DrawItScene/DrawItSceneLayout.h"
#include "app/scenes/GameScene/GameScreens.h"
#include "app/scenes/ScreenWidgets.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/Tags.h"
#include "game/ui/SettingsPanel.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;
using L = DrawItSceneLayout;

Text* Title(Transform& parent, const std::string& text, glm::vec2 anchor, glm::vec2 position, Color color, float size) {
    Text* title = W::AddText(*W::Place("Title", parent, anchor, {1000, 160}, position), text, size, color);
    title->SetOutline(P::ink, 0.12f);
    return title;
}

Button* BackButton(Transform& screen) {
    return W::MakeIconButton("BackButton", screen, A::topLeft, 116, {28, -60}, "ui/icon_back", {0.0f, 0.0f, 0.0f, 0.35f});
}

// Under the back button, where the melting menu has its gear.
void AddSettingsButton(Transform& screen, SettingsPanel* settings) {
    // Both buttons hang from the top left corner and are 116 high; the back button is at -60 and
    // this one at -190, which leaves a gap of 14 between them.
    Button* gear = W::MakeIconButton("SettingsButton", screen, A::topLeft, 116, {28, -190}, "ui/icon_settings",
                                     {0.0f, 0.0f, 0.0f, 0.35f});
    // The handler outlives this function, so it holds a Ref and tests it at each click; once the
    // panel is gone, a click does nothing.
    Ref<SettingsPanel> panel(settings);
    gear->onClick().Add([panel] {
        if (panel) panel->Open();
    });
}

// The line lies over the floor's white tiles: a dark plate as wide as the words, and an outline,
// as the melting scene's first-run hint has, keep it readable over any of them.
void AddHint(Transform& screen) {
    constexpr float kHeight = 80.0f, kPadding = 36.0f;
    RectTransform* plate = W::Place("HintPlate", screen, A::bottom, {900, kHeight}, {0, 70});
    // A corner radius of half the height gives the plate round ends. It ignores raycasts so that
    // touches on it can go through to the joystick's screen, which lies beneath this one.
    W::AddShape(*plate, {0.0f, 0.0f, 0.0f, 0.55f}, kHeight * 0.5f)->SetRaycastTarget(false);
    Text* hint = W::AddText(*W::Fill("Hint", plate->transform()), "Carry colour to the tiles of its number", 44.0f);
    hint->SetOutline(P::ink, 0.1f);
    // The width can be set only now, after the text has its words and size. Text 600 wide gives a
    // plate of 672; from 928 upwards the plate stays at 1000.
    plate->SetSizeDelta({std::min(1000.0f, hint->preferredSize().x + 2.0f * kPadding), kHeight});
}

Canvas* BuildGame(Button*& back, SettingsPanel* settings) {
    Canvas* screen = W::MakeScreen("Game", L::GameScreenOrder);
    back = BackButton(screen->transform());
    AddSettingsButton(screen->transform(), settings);
    AddHint(screen->transform());
    return screen;
}

// Its sorting order of 0 puts this canvas under the play screen's 10, so the buttons there lie
// above the joystick. The joystick is both tagged and handed back through the reference.
Canvas* BuildInput(Joystick*& joystick) {
    Canvas* screen = W::MakeScreen("Input", L::InputScreenOrder);
    GameObject* object = GameObject::Create("Joystick", &screen->transform());
    object->SetTag(Tags::JOYSTICK);
    joystick = object->AddComponent<Joystick>();
    joystick->SetHandleRange(110.0f);
    return screen;
}

Canvas* BuildCompleted(Button*& back) {
    Canvas* screen = W::MakeScreen("LevelCompleted", L::ResultScreenOrder);
    Title(screen->transform(), "PICTURE DONE!", A::top, {0, -200}, P::coin, 120.0f);
    W::AddText(*W::Place("Subtitle", screen->transform(), A::top, {900, 80}, {0, -310}), "Every tile is painted", 52.0f,
               Color::white())
        ->SetOutline(P::ink, 0.12f);  // over the sky, as the title is
    back = W::MakeButton("BackButton", screen->transform(), A::bottom, {560, 150}, {0, 180}, P::play, "BACK");
    back->SetSubmitDefault(true);
    return screen;
}

Canvas* BuildFailed(Button*& back, Button*& addColours) {
    Canvas* screen = W::MakeScreen("LevelFailed", L::ResultScreenOrder);
    // Added first so that it is drawn behind the title, the text and the buttons.
    W::AddShape(*W::Fill("Shade", screen->transform()), P::shade, 0.0f);
    Title(screen->transform(), "OUT OF COLOUR", A::centre, {0, 360}, P::alarm, 110.0f);
    W::AddText(*W::Place("Subtitle", screen->transform(), A::centre, {900, 140}, {0, 230}),
               "Melt more pictures to gather colour", 50.0f, Color::white());
    addColours = W::MakeButton("AddColoursButton", screen->transform(), A::centre, {640, 160}, {0, 20}, P::video,
                               "   ADD COLOURS", 58.0f);
    // The icon lies on top of the button, so it must not catch the raycast itself. The spaces
    // leading the button's label make room for it.
    W::AddImage(*W::Place("VideoIcon", addColours->transform(), A::left, {84, 84}, {36, 4}), "ui/icon_video")
        ->SetRaycastTarget(false);
    back = W::MakeButton("BackButton", screen->transform(), A::centre, {480, 140}, {0, -170}, P::muted, "BACK");
    // Submit is tied to going back, so pressing it here does not take up the add-colours offer.
    back->SetSubmitDefault(true);
    return screen;
}

}  // namespace

DrawItScreens BuildDrawItScreens() {
    DrawItUI::Parts parts;
    DrawItScreens made;
    SettingsPanel* settings = BuildSettingsScreen();
    parts.input = BuildInput(made.joystick);
    parts.game = BuildGame(parts.backButton, settings);
    parts.levelCompleted = BuildCompleted(parts.levelCompletedBack);
    parts.levelFailed = BuildFailed(parts.levelFailedBack, parts.addColoursButton);
    // All four start inactive, and nothing in this function shows one again.
    for (Canvas* canvas : {parts.input, parts.game, parts.levelCompleted, parts.levelFailed}) canvas->gameObject().SetActive(false);
    made.ui = GameObject::Create("DrawItUI")->AddComponent<DrawItUI>();
    made.ui->SetParts(parts);
    // The manager is looked up when the pause screen asks, not now: the scene fills the hub only
    // after this function has returned. A null manager stays null through the cast.
    BuildPauseScreen(settings, [] { return static_cast<const IPlayStatus*>(DrawItDependencies::GameManager()); });
    return made;
}
