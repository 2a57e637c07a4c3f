/*
 * Builds the game scene's canvases in code and joins their buttons to the game. BuildGameScreens
 * runs the builders one after another; each returns its screen and passes the buttons and
 * components that others need out through reference parameters or a small struct. Those pointers
 * are gathered into UI::Screens and UI::Controls, which must be complete before the UI component
 * is created from them. Some clicks are wired on the spot instead, through listeners that look up
 * the GameManager when pressed. The toast, settings and pause screens come after UI and keep out
 * of its lists, and pause needs the settings panel to exist first.
 */
#include "app/scenes/GameScene/GameScreens.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/scenes/GameScene/GalleryScreens.h"
#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/GameScene/SkinScreens.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/InputManager.h"
#include "game/ui/FirstRunHint.h"
#include "game/settings/GameSettings.h"
#include "game/ui/AnimatedToggleButton.h"
#include "game/ui/CoinTextHandler.h"
#include "game/ui/FuelUIHandler.h"
#include "game/ui/LevelCoinsUI.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/LevelTextHandler.h"
#include "game/ui/LinearRoulette.h"
#include "game/ui/PerkUpgradePanelUI.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/PerkUpgradeUI.h"
#include "game/ui/ProgressUI.h"
#include "game/ui/RestartQuestion.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UI.h"
#include "game/ui/UpgradePanelUI.h"
#include "game/ui/UpgradeUI.h"
#include "game/ui/VideoNotReadyToast.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;
using S = GameSceneLayout::Screen;

// The standard reward the victory screen names; the roulette multiplies it.
constexpr int kStandardCoins = 100;
// Roulette tiles, left to right: the rare x5 sits in the middle where the pointer moves fastest.
const std::vector<std::string> kRouletteTiles{"x2", "x3", "x5", "x3", "x2"};

// The manager is looked up at the press, not at wiring time, so the button may be built before a
// manager exists and a press without one does nothing.
void OnClick(Button* button, void (GameManager::*operation)()) {
    button->onClick().Add([operation] {
        if (GameManager* game = ObjectExtensions::GameManager(nullptr)) (game->*operation)();
    });
}

Text* Title(Transform& parent, const std::string& text, glm::vec2 position, Color color, float size = 104.0f) {
    Text* title = W::AddText(*W::Place("Title", parent, A::centre, {1000, 160}, position), text, size, color);
    title->SetOutline(P::ink, 0.12f);
    return title;
}

// Stretches over the whole parent with square corners. Siblings are drawn in the order they are
// added, so whatever a builder adds after this stands in front of the tint.
void Shade(Transform& screen) { W::AddShape(*W::Fill("Shade", screen), P::shade, 0.0f); }

// A looping motion of `seconds` a pass, played from the first frame.
Animator* Loop(GameObject& object, const std::string& state, float seconds, AnimationClip::Sampler sample) {
    // The state has no transitions out of it, so it simply repeats. The animator is returned for
    // callers that must control the motion later, as the roulette does with its pointer.
    auto* animator = object.AddComponent<Animator>();
    animator->AddState(state, AnimationClip(seconds, true, std::move(sample)));
    return animator;
}

// One whole sine wave a pass, so the scale starts and ends at 1 and the loop has no jump. With an
// amount of 0.12 it swings between 0.88 and 1.12. The target is held by Ref and tested in each
// sample, in case the rectangle goes before the clip does.
void Pulse(RectTransform& rect, float seconds, float amount) {
    Ref<RectTransform> target(&rect);
    Loop(rect.gameObject(), "Pulse", seconds, [target, amount](float t) {
        if (target) target->transform().SetLocalScale(glm::vec3(1.0f + amount * std::sin(t * 6.2831853f)));
    });
}

// ---- play widgets ----

Canvas* BuildCoins() {
    Canvas* screen = W::MakeScreen("Coins", S::Coins);
    // Wide enough for eight digits at full size, between the icon and the pill's round end.
    RectTransform* pill = W::Place("CoinsPill", screen->transform(), A::topRight, {440, 100}, {-28, -44});
    W::AddShape(*pill, {P::ink.r, P::ink.g, P::ink.b, 0.85f}, 50.0f);  // the count reads over a bright picture too
    W::AddImage(*W::Place("CoinIcon", pill->transform(), A::left, {110, 110}, {-14, 0}), "sprites/coin");
    // The label's left edge falls at 440 - 34 - 296 = 110, while the icon, pushed 14 out of the
    // pill, ends at 96. Widening the label without the pill would run the digits into the coin.
    RectTransform* label = W::Place("CoinsText", pill->transform(), A::right, {296, 90}, {-34, 0});
    // The stored balance goes in at once, so the count is right before the handler has had
    // anything to react to.
    W::AddText(*label, std::to_string(CacheManager::Coins()), 64.0f, P::coin, TextAnchor::MiddleRight);
    label->gameObject().AddComponent<CoinTextHandler>();
    return screen;
}

Canvas* BuildFuel() {
    Canvas* screen = W::MakeScreen("Fuel", S::Fuel);
    RectTransform* row = W::Place("FuelRow", screen->transform(), A::topLeft, {520, 100}, {28, -44});
    W::AddImage(*W::Place("FuelIcon", row->transform(), A::left, {104, 104}), "icons/perk_fuel");
    Image* bar = W::AddBar(*W::Place("FuelBar", row->transform(), A::left, {330, 64}, {112, 0}), P::fuel);
    RectTransform* warning = W::Place("LowFuelWarning", row->transform(), A::left, {96, 96}, {460, 0});
    W::AddImage(*warning, "ui/icon_fuel_warning");
    Pulse(*warning, 0.6f, 0.12f);
    // The handler gets the warning's whole object, which carries its own pulse, so it need not
    // know about the animation.
    screen->gameObject().AddComponent<FuelUIHandler>(bar, &warning->gameObject());
    return screen;
}

// The component goes out through progressUI because the return value is already the screen.
// BuildGameScreens passes it on to UI among the controls.
Canvas* BuildProgress(ProgressUI*& progressUI) {
    Canvas* screen = W::MakeScreen("Progress", S::Progress);
    RectTransform* group = W::Place("ProgressGroup", screen->transform(), A::top, {680, 150}, {0, -170});
    Text* level = W::AddText(*W::Place("LevelText", group->transform(), A::top, {600, 70}), "", 54.0f);
    level->SetOutline(P::ink, 0.12f);
    group->gameObject().AddComponent<LevelTextHandler>(level, "Level ");
    Image* bar = W::AddBar(*W::Place("ProgressBar", group->transform(), A::bottom, {680, 64}), P::progress);
    // A new attempt has nothing melted yet, so the bar is emptied here rather than left at
    // whatever fill it was made with.
    bar->SetFillAmount(0.0f);
    progressUI = group->gameObject().AddComponent<ProgressUI>(bar);
    return screen;
}

// Above the play widgets, below pause: the question has its own screen, as it stays over play.
RestartQuestion* BuildRestartQuestion(Button*& yes) {
    Canvas* screen = W::MakeScreen("RestartQuestion", S::RestartQuestion);
    // Everything visible hangs under this one child, while the RestartQuestion component sits on
    // the screen above it. Hiding the child therefore leaves the component active and able to show
    // it again.
    RectTransform* content = W::Fill("Content", screen->transform());
    Transform& t = content->transform();
    Shade(t);
    RectTransform* panel = W::Place("QuestionPanel", t, A::centre, {820, 520}, {0, 80});
    W::AddImage(*panel, "ui/panel", P::paper, 44.0f);
    W::AddText(*W::Place("Prompt", panel->transform(), A::top, {740, 140}, {0, -60}), RestartQuestion::Prompt, 76.0f,
               P::ink)
        ->SetBold(true);
    // Two buttons 330 wide, centred 185 to either side, leave a gap of 40 between them: one ends
    // at -20, the other starts at 20.
    yes = W::MakeButton("YesButton", panel->transform(), A::bottom, {330, 160}, {-185, 70}, P::danger, "YES", 72.0f);
    yes->SetSubmitDefault(true);  // the question was asked on purpose: the key answers it
    Button* no = W::MakeButton("NoButton", panel->transform(), A::bottom, {330, 160}, {185, 70}, P::play, "NO", 72.0f);
    return screen->gameObject().AddComponent<RestartQuestion>(RestartQuestion::View{&content->gameObject(), yes, no});
}

// The restart button asks first; the question's yes is what restarts.
Canvas* BuildGame(Button*& restartYes) {
    Canvas* screen = W::MakeScreen("Game", S::Game);
    Button* restart = W::MakeCornerButton("RestartButton", screen->transform(), "ui/icon_retry");
    // This call also fills restartYes, which UI later receives as restartLevelButton. The corner
    // button is never handed out: its press does nothing but ask.
    Ref<RestartQuestion> question(BuildRestartQuestion(restartYes));
    restart->onClick().Add([question] {
        if (question) question->Ask();
    });
    return screen;
}

// A hand dragging over the lower screen, where a thumb rests, with what the drag does. Nothing
// of it takes presses: the drag it asks for lands on the joystick beneath.
void BuildFirstRunHint(Transform& screen) {
    // The root holds both card and hand, so FirstRunHint can treat the hint as one object while
    // the component itself sits on the input screen.
    RectTransform* root = W::Place("FirstRunHint", screen, A::bottom, {900, 420}, {0, 300});
    RectTransform* card = W::Place("Card", root->transform(), A::top, {820, 110}, {0, 0});
    W::AddShape(*card, {0.0f, 0.0f, 0.0f, 0.55f}, 55.0f)->SetRaycastTarget(false);
    Text* text = W::AddText(*W::Fill("Text", card->transform(), 14.0f), "Drag to steer the flame", 58.0f);
    text->SetOutline(P::ink, 0.1f);
    RectTransform* hand = W::Place("Hand", root->transform(), A::bottom, {190, 190}, {30, 40});
    W::AddImage(*hand, "ui/hand")->SetRaycastTarget(false);
    screen.gameObject().AddComponent<FirstRunHint>(&root->gameObject(), hand);
}

// The joystick lives on the input screen, so it is there exactly when the screen is. One the
// scene already made is taken over rather than doubled.
Canvas* BuildInput() {
    Canvas* screen = W::MakeScreen("Input", S::Input);
    GameObject* joystick = nullptr;
    // Looks for a live object that has both the tag and the component; objects already destroyed
    // may still be in the list. The loop does not stop at a match, so with several the last one is
    // taken.
    for (const auto& object : screen->gameObject().scene()->objects())
        if (object->IsAlive() && object->CompareTag(InputManager::JoystickTag) && object->GetComponent<Joystick>())
            joystick = object.get();
    if (!joystick) {
        joystick = GameObject::Create("Joystick");
        // The same tag the search above looks for, so a joystick made here is found like one the
        // scene made.
        joystick->SetTag(InputManager::JoystickTag);
        joystick->AddComponent<Joystick>();
    }
    // Becoming a child of the screen is what ties the joystick's presence to it, for a found
    // joystick as much as for a new one. The hint is added afterwards and so draws over it.
    joystick->transform().SetParent(&screen->transform());
    BuildFirstRunHint(screen->transform());
    return screen;
}

Canvas* BuildLoading() {
    Canvas* screen = W::MakeScreen("Loading", S::Loading);
    // Fills the screen at order 40, which covers the menu at 20 and the results at 30 for as long
    // as loading shows.
    W::AddGradient(*W::Fill("Backdrop", screen->transform()), P::dusk, P::ink);
    Title(screen->transform(), "MELTPAINT", {0, 120}, P::fuel, 140.0f);
    W::AddText(*W::Place("Hint", screen->transform(), A::centre, {800, 80}, {0, -40}), "Loading...", 56.0f, P::soft);
    return screen;
}

// ---- shops ----

// Price button with a coin, the "MAX" label that replaces it, and the video offer above.
UpgradableItemView ShopButtons(Transform& row, glm::vec2 anchor, glm::vec2 buttonPosition, glm::vec2 adsPosition) {
    // The view comes back only partly filled. The caller still has to set the name, the level, the
    // picture and the gain text before giving it to its component.
    UpgradableItemView view;
    view.button = W::MakeButton("BuyButton", row, anchor, {190, 96}, buttonPosition, P::play, "", 64.0f, false);
    W::GreyWhenUnusable(*view.button, P::play);
    Transform& buy = view.button->transform();
    view.priceIconImage = W::AddImage(*W::Place("CoinIcon", buy, A::left, {64, 64}, {12, 4}), "sprites/coin");
    view.priceText = W::AddText(*W::Place("Price", buy, A::right, {108, 70}, {-12, 4}), "", 50.0f, Color::white(),
                                TextAnchor::MiddleRight);
    // Over the greyed buy button, which stays beneath it.
    view.levelMaxText = W::AddText(*W::Place("MaxLabel", row, anchor, {190, 96}, buttonPosition), "MAX", 56.0f,
                                   Color::white());
    // Put together by hand from an image and a Button, so the sounds have to be added explicitly
    // below.
    RectTransform* ads = W::Place("AdsView", row, anchor, {190, 80}, adsPosition);
    // The view points at the offer's root, so switching that one object takes away the background,
    // the icon, the amount and the press area together.
    view.adsView = &ads->gameObject();
    W::AddImage(*ads, "ui/button", P::video, 32.0f);
    view.adsButton = ads->gameObject().AddComponent<Button>();
    W::AddSounds(*view.adsButton);
    W::AddImage(*W::Place("VideoIcon", ads->transform(), A::left, {60, 60}, {12, 3}), "ui/icon_video");
    view.adsCoinsText = W::AddText(*W::Place("AdsCoins", ads->transform(), A::right, {104, 60}, {-12, 3}), "",
                                   44.0f, Color::white(), TextAnchor::MiddleRight);
    return view;
}

// What a purchase changed, floating up from the row; outlined to read over anything. A layer of
// its own keeps it over the rows and offers drawn after its row.
Text* GainText(Transform& row, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    RectTransform* rect = W::Place("Gain", row, anchor, size, position);
    // Without the override this nested canvas would sort with the screen it belongs to, and rows
    // added later would cover the text.
    auto* layer = rect->gameObject().AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    // Written as a plain number between S::Menu at 20 and S::Result at 30: if either of those
    // moves, this has to be checked too.
    layer->SetSortingOrder(25);  // over the menu and its shops, under the result screens
    Text* gain = W::AddText(*rect, "", 50.0f, P::coin);
    gain->SetOutline(P::ink, 0.14f);
    // A gain stays on one line even when it is wider than its box, instead of breaking in the
    // middle of its short rise.
    gain->SetWrap(false);
    return gain;
}

// A rectangle of its own, placed later by the panel that takes it.
RectTransform* Detached(const std::string& name, glm::vec2 size) {
    // Created with no parent, so it belongs to no screen until a panel attaches it. The centre
    // anchor is provisional; only the size is meant to last.
    auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
    rect->Place(A::centre, size);
    return rect;
}

// A perk card of the menu's row: name, icon, level and price, the offer above it.
PerkUpgradeUI* BuildPerkCard() {
    RectTransform* card = Detached("PerkCard", {200, 400});
    W::AddImage(*card, "ui/panel", P::paper, 44.0f);
    Transform& t = card->transform();
    // The card is 400 tall and the offer is placed 420 from its bottom, so it floats 20 above the
    // card's top edge and lies outside the card's own rectangle.
    UpgradableItemView view = ShopButtons(t, A::bottom, {0, 16}, {0, 420});
    view.nameText = W::AddText(*W::Place("Name", t, A::top, {184, 84}, {0, -10}), "", 34.0f, P::ink);
    view.nameText->SetWrap(true);
    // A starting picture. The image goes into the view so that the component can show the icon of
    // whichever perk the card stands for.
    view.image = W::AddImage(*W::Place("Icon", t, A::centre, {150, 150}, {0, 30}), "icons/perk_fuel");
    // Sits just over the price button, which reaches from 16 to 112 above the card's bottom; this
    // row starts at 118.
    RectTransform* level = W::Place("Level", t, A::bottom, {184, 56}, {0, 118});
    W::AddText(*W::Place("Caption", level->transform(), A::left, {80, 50}, {10, 0}), "LV", 36.0f, P::muted,
               TextAnchor::MiddleLeft);
    view.levelText = W::AddText(*W::Place("Value", level->transform(), A::right, {100, 56}, {-14, 0}), "", 46.0f,
                                P::ink, TextAnchor::MiddleRight);
    // Added after the icon, so the note lies over it. Its background ignores presses, and the view
    // holds the note's root so that background and text come and go together.
    RectTransform* note = W::Place("Note", t, A::centre, {196, 64}, {0, -40});
    W::AddShape(*note, P::ink, 18.0f)->SetRaycastTarget(false);
    view.noteView = &note->gameObject();
    view.noteText = W::AddText(*W::Fill("NoteText", note->transform(), 6.0f), "", 30.0f);
    view.noteText->SetWrap(true);
    // Measured from the card's bottom, the gain covers 380 to 450 and so crosses the offer that
    // starts at 420. This overlap is why the text needs a sorting layer of its own.
    view.gainText = GainText(t, A::top, {360, 70}, {0, 50});
    return card->gameObject().AddComponent<PerkUpgradeUI>(view);
}

// An upgrade row of the upgrade shop's list.
UpgradeUI* BuildUpgradeRow() {
    RectTransform* row = Detached("UpgradeRow", {940, 190});
    W::AddImage(*row, "ui/panel", Color::white(), 44.0f);
    Transform& t = row->transform();
    // Both hang from the right edge, side by side: the price button takes 24 to 214 from it and
    // the offer starts at 232, leaving 18 between them. Changing the width of the price button
    // means moving the offer as well.
    UpgradableItemView view = ShopButtons(t, A::right, {-24, -10}, {-232, -10});
    view.image = W::AddImage(*W::Place("Icon", t, A::left, {150, 150}, {20, 0}), "icons/upgrade_maxfuel");
    view.nameText = W::AddText(*W::Place("Name", t, A::left, {420, 70}, {190, 34}), "", 50.0f, P::ink,
                               TextAnchor::MiddleLeft);
    W::AddText(*W::Place("Caption", t, A::left, {110, 56}, {190, -40}), "Level", 38.0f, P::muted,
               TextAnchor::MiddleLeft);
    view.levelText = W::AddText(*W::Place("Level", t, A::left, {120, 56}, {312, -40}), "", 42.0f, P::ink,
                                TextAnchor::MiddleLeft);
    // The view is complete with this. Unlike a perk card, a row sets neither noteView nor
    // noteText, so code shared by the two must not count on a note.
    view.gainText = GainText(t, A::right, {360, 70}, {-250, 40});
    return row->gameObject().AddComponent<UpgradeUI>(view);
}

// The frame shared by both shops, standing at the same place so that one looks like the other. It
// reaches from 36 to 1116 above the bottom, across the perk cards and the play button, which lies
// between 560 and 740.
RectTransform* ShopPanel(Transform& menu, const std::string& name, const std::string& title, Button*& closeButton) {
    const W::Panel panel = W::MakePanel(name, menu, A::bottom, {1020, 1080}, {0, 36},
                                        {.text = title, .size = 72.0f, .inset = 24.0f});
    closeButton = panel.close;
    closeButton->SetSubmitDefault(true);  // an open shop covers the play button: the key closes it
    return panel.rect;
}

GameObject* BuildUpgradePanel(Transform& menu, Button*& closeButton) {
    RectTransform* panel = ShopPanel(menu, "UpgradePanel", "UPGRADES", closeButton);
    // Starts below the title and leaves 20 free at the bottom. Four rows of 190 with gaps of 24
    // take 832 of the 900; a fifth would need 1046 and run out of the panel.
    RectTransform* content = W::Place("Content", panel->transform(), A::top, {940, 900}, {0, -160});
    auto* list = content->gameObject().AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(24.0f);
    list->SetChildAlignment(TextAnchor::UpperCenter);
    // The panel component receives the row's builder, not finished rows, so how many there are is
    // decided there and not here.
    panel->gameObject().AddComponent<UpgradePanelUI>(Template<UpgradeUI>(BuildUpgradeRow), &content->transform());
    return &panel->gameObject();
}

// Only the frame and its close button are made here. FillSkinPanel adds the contents under the
// same rectangle.
GameObject* BuildSkinPanel(Transform& menu, Button*& closeButton) {
    RectTransform* panel = ShopPanel(menu, "SkinPanel", "SKINS", closeButton);
    FillSkinPanel(*panel);
    return &panel->gameObject();
}

AnimatedToggleButton* SideTab(Transform& menu, const std::string& name, const std::string& icon,
                              const std::string& label, float y) {
    // Closed, only the icon peeks in from the right edge; open, the label slides out with it.
    RectTransform* tab = W::Place(name, menu, A::right, {380, 150}, {0, y});
    // With the pivot on the left edge, the anchored x says how far inside the screen's right edge
    // the tab begins. At -150 the tab shows 150 of its 380 units. The position is set again
    // because Place took it for another pivot.
    tab->SetPivot({0.0f, 0.5f});
    tab->SetAnchoredPosition({-150, y});
    W::AddShape(*tab, P::tab, 40.0f);
    auto* button = tab->gameObject().AddComponent<Button>();
    W::AddSounds(*button);
    W::AddImage(*W::Place("Icon", tab->transform(), A::left, {110, 110}, {20, 0}), icon);
    // One line, shrunk to fit: a long name must not break inside the word. It starts past the
    // part that peeks in, so a closed tab shows none of it.
    W::AddText(*W::Place("Label", tab->transform(), A::left, {214, 90}, {154, 0}), label, 52.0f)->SetWrap(false);
    // The closed value must equal the position set above, or the tab would jump at its first move.
    // The open value is the tab's full width, 380, which brings its right edge flush with the
    // screen's.
    return tab->gameObject().AddComponent<AnimatedToggleButton>(
        button, AnimatedToggleButton::Settings{.closeAnchorPositionX = -150.0f, .openAnchorPositionX = -380.0f});
}

// What the menu hands to BuildGameScreens, which copies the pointers into UI's screens and
// controls. The settings button is the exception: it is wired there directly, once the settings
// panel exists.
struct MenuParts {
    Canvas* screen = nullptr;
    Button* startButton = nullptr;
    GameObject* perkPanel = nullptr;
    GameObject* skinPanel = nullptr;
    GameObject* upgradePanel = nullptr;
    Button* skinClose = nullptr;
    Button* upgradeClose = nullptr;
    AnimatedToggleButton* skinTab = nullptr;
    AnimatedToggleButton* upgradeTab = nullptr;
    Button* settingsButton = nullptr;
};

MenuParts BuildMenu() {
    MenuParts menu;
    menu.screen = W::MakeScreen("Menu", S::Menu);
    Transform& t = menu.screen->transform();
    // The title sits on a plate of the backdrop's own dark, so that a long arm's flame, rising
    // past the jars, passes behind it rather than through the letters.
    W::AddShape(*W::Place("TitlePlate", t, A::centre, {660, 150}, {0, 720}), {P::ink.r, P::ink.g, P::ink.b, 0.94f}, 75.0f)
        ->SetRaycastTarget(false);
    // Left empty here: LevelTextHandler writes the number after its prefix.
    Text* level = Title(t, "", {0, 720}, Color::white(), 110.0f);
    t.gameObject().AddComponent<LevelTextHandler>(level, "LEVEL ");
    menu.startButton = W::MakeButton("StartButton", t, A::bottom, {600, 180}, {0, 560}, P::play, "PLAY", 96.0f);
    menu.startButton->SetSubmitDefault(true);
    RectTransform* perks = W::Place("PerkPanel", t, A::bottom, {1060, 420}, {0, 50});
    // The row is 1060 wide, enough for five cards of 200 with gaps of 12, which take 1048. Cards
    // are aligned to the bottom, and their offers rise above the row.
    auto* row = perks->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(12.0f);
    row->SetChildAlignment(TextAnchor::LowerCenter);
    perks->gameObject().AddComponent<PerkUpgradePanelUI>(Template<PerkUpgradeUI>(BuildPerkCard));
    menu.perkPanel = &perks->gameObject();
    menu.skinTab = SideTab(t, "SkinTab", "ui/icon_skins", "SKINS", 370.0f);  // clear of the colour jars above
    menu.upgradeTab = SideTab(t, "UpgradeTab", "ui/icon_upgrade", "UPGRADES", 200.0f);
    // Both shops are built after the play button, the perk row and the tabs, so an open shop draws
    // over all of these. Moving these calls up would let the menu show through in front of a shop.
    menu.skinPanel = BuildSkinPanel(t, menu.skinClose);
    menu.upgradePanel = BuildUpgradePanel(t, menu.upgradeClose);
    menu.settingsButton = W::MakeCornerButton("SettingsButton", t, "ui/icon_settings");
    GalleryScreens::AddGalleryButton(t);
    return menu;
}

// ---- victory ----

// Tiles bounce while the pointer rests on them.
void AddTileBounce(Text& tile) {
    // Two looping states switched by one flag, whose name comes from LinearRoulette so that the
    // roulette and the tiles cannot disagree about it. The transition conditions are opposites, so
    // a tile is sent to exactly one state for either value.
    auto* animator = tile.gameObject().AddComponent<Animator>();
    animator->AddParameter(LinearRoulette::BounceFlag, AnimatorControllerParameterType::Bool);
    Ref<RectTransform> rect(&tile.rectTransform());
    // Idle keeps writing a scale of 1. That restores a tile the pointer leaves in the middle of a
    // bounce, which would otherwise stay enlarged.
    animator->AddState("Idle", AnimationClip(1.0f, true, [rect](float) {
                           if (rect) rect->transform().SetLocalScale(glm::vec3(1.0f));
                       }));
    // Half a sine wave: the scale goes from 1 up to 1.14 at the middle of the pass and back to 1,
    // so repeating it shows no jump.
    animator->AddState("Bounce", AnimationClip(0.5f, true, [rect](float t) {
                           if (rect) rect->transform().SetLocalScale(glm::vec3(1.0f + 0.14f * std::sin(t * 3.14159265f)));
                       }));
    animator->AddTransition("Idle", "Bounce").When(LinearRoulette::BounceFlag, AnimatorConditionMode::If);
    animator->AddTransition("Bounce", "Idle").When(LinearRoulette::BounceFlag, AnimatorConditionMode::IfNot);
}

LinearRoulette* BuildRoulette(Transform& screen) {
    constexpr float tileWidth = 176.0f, gap = 12.0f;
    // Five tiles of 176 and four gaps of 12 make 928.
    const float width = kRouletteTiles.size() * tileWidth + (kRouletteTiles.size() - 1) * gap;
    RectTransform* strip = W::Place("Roulette", screen, A::centre, {width, 150}, {0, -40});
    std::vector<Text*> tiles;
    for (size_t i = 0; i < kRouletteTiles.size(); ++i) {
        // The centre of tile i, counted from the middle of the strip. The first is at -464 + 88 =
        // -376 and each next one lies 188 further, which puts the third, x5, exactly at 0.
        const float x = -width * 0.5f + tileWidth * 0.5f + static_cast<float>(i) * (tileWidth + gap);
        // A tile's reading area reaches halfway into the gaps on either side, so the pointer is
        // always over exactly one tile and the label never keeps the one it left.
        RectTransform* cell = W::Place("TileCell", strip->transform(), A::centre, {tileWidth + gap, 140}, {x, 0});
        const bool best = kRouletteTiles[i] == "x5";
        W::AddImage(*W::Place("Face", cell->transform(), A::centre, {tileWidth, 140}, {0, 0}), "ui/tile",
                    best ? P::coin : Color::white(), 24.0f);
        // Drawn after the face, and as wide as the cell.
        Text* tile = W::AddText(*W::Fill("Tile", cell->transform()), kRouletteTiles[i], 68.0f, best ? P::ink : P::video);
        AddTileBounce(*tile);
        // Kept in left-to-right order, matching kRouletteTiles.
        tiles.push_back(tile);
    }
    RectTransform* pointer = W::Place("Pointer", strip->transform(), A::centre, {80, 80}, {0, 40});
    W::AddImage(*pointer, "ui/roulette_pointer", P::danger);
    // The pointer's tip dips into the tiles, so the tile under the tip is the one read.
    Ref<RectTransform> tip(pointer);
    // Half the strip less 30, here 434. The pointer turns back before the strip's ends, so it is
    // still over an outer tile, whose cell reaches to 470.
    const float sweep = width * 0.5f - 30.0f;
    // The negative cosine starts at the left end, is at the right end halfway through and returns
    // by the end of the pass. Crossing the middle cell takes about 0.11 seconds, while a stay over
    // an end cell lasts about 0.44.
    Animator* motion = Loop(pointer->gameObject(), "Sweep", 1.6f, [tip, sweep](float t) {
        // Sets both coordinates at once, so the 40 has to repeat the height the pointer was placed
        // at.
        if (tip) tip->SetAnchoredPosition({-sweep * std::cos(t * 6.2831853f), 40.0f});
    });
    return strip->gameObject().AddComponent<LinearRoulette>(motion, pointer, tiles);
}

Canvas* BuildLevelCompleted(Button*& standardButton) {
    Canvas* screen = W::MakeScreen("LevelCompleted", S::Result);
    Transform& t = screen->transform();
    Shade(t);
    // On the screen's root, so the group covers everything added to this screen.
    auto* group = t.gameObject().AddComponent<CanvasGroup>();
    Title(t, "LEVEL COMPLETE!", {0, 520}, P::coin);
    // Stars at x = -170, 0 and 170; the middle one stands at 400, 30 higher than its neighbours.
    for (int i = -1; i <= 1; ++i)
        W::AddImage(*W::Place("Star", t, A::centre, {150, 150}, {i * 170.0f, 370.0f + (i == 0 ? 30.0f : 0.0f)}),
                    "ui/star");
    RectTransform* reward = W::Place("Reward", t, A::centre, {600, 150}, {0, 150});
    W::AddImage(*W::Place("CoinIcon", reward->transform(), A::left, {130, 130}, {40, 0}), "sprites/coin");
    Text* win = W::AddText(*W::Place("WinCoins", reward->transform(), A::right, {400, 150}, {-20, 0}), "", 120.0f,
                           Color::white(), TextAnchor::MiddleLeft);
    win->SetOutline(P::ink, 0.1f);
    RectTransform* base = W::Place("StandardReward", t, A::centre, {600, 60}, {0, 55});
    W::AddText(*W::Place("Caption", base->transform(), A::centre, {240, 60}, {-70, 0}), "Reward", 44.0f, P::soft,
               TextAnchor::MiddleRight);
    Text* standard = W::AddText(*W::Place("Coins", base->transform(), A::centre, {200, 60}, {160, 0}), "", 44.0f,
                                P::coin, TextAnchor::MiddleLeft);
    // Built before the screen's logic, which takes the finished roulette in its view.
    LinearRoulette* roulette = BuildRoulette(t);

    Button* more = W::MakeButton("MoreCoinsButton", t, A::centre, {640, 170}, {0, -280}, P::video, "");
    W::AddImage(*W::Place("VideoIcon", more->transform(), A::left, {110, 110}, {40, 6}), "ui/icon_video");
    W::AddText(*W::Place("Claim", more->transform(), A::centre, {260, 110}, {20, 6}), "CLAIM", 70.0f);
    Text* multiplier = W::AddText(*W::Place("Multiplier", more->transform(), A::right, {160, 110}, {-36, 6}), "",
                                  76.0f, P::coin, TextAnchor::MiddleRight);
    // A fully transparent background: only the label is seen, but the whole 620 by 110 area takes
    // the press. It is the default for the submit key, so the key never picks the video offer.
    standardButton = W::MakeButton("StandardCoinsButton", t, A::centre, {620, 110}, {0, -450}, {0, 0, 0, 0}, "");
    standardButton->SetSubmitDefault(true);
    Text* enough = W::AddText(*W::Fill("Label", standardButton->transform()), "", 52.0f, {1, 1, 1, 0.85f});

    // The view is filled by position and its last four members are all Text pointers. Swapping two
    // of them still compiles but puts amounts in the wrong places, so keep this order in step with
    // LevelCompleted::View.
    auto* screenLogic = t.gameObject().AddComponent<LevelCompleted>(
        LevelCompleted::View{group, roulette, standard, enough, win, multiplier}, kStandardCoins);
    Ref<LevelCompleted> logic(screenLogic);
    more->onClick().Add([logic] {
        if (logic) logic->GetMoreCoins();
    });
    // The same button leaves through standardButton and reaches UI as nextLevelButton. This
    // listener is already on it by then, so the reward is attached before anything UI adds.
    standardButton->onClick().Add([logic] {
        if (logic) logic->GetStandardCoins();
    });
    // Claiming more coins does not lead to the next level at the press. It waits for this event
    // from the screen's logic; the standard button has its own way on, through UI.
    screenLogic->onCompleteWithMoreCoins.Add([] {
        if (GameManager* game = ObjectExtensions::GameManager(nullptr)) game->NextLevel();
    });
    GalleryScreens::AddDrawItPanel(t, -700);
    return screen;
}

// ---- failure and restart ----

struct FailureButtons {
    Button* retry = nullptr;
    Button* refuel = nullptr;
};

// The part common to both failure screens. It wires no clicks: one caller joins the buttons to
// GameManager itself, the other passes them on to UI. buttonsY is the centre of the refuel button;
// retry sits 210 lower, which leaves 40 between two buttons 170 tall.
FailureButtons FailureScreen(Transform& t, float buttonsY) {
    Shade(t);
    Title(t, "OUT OF FUEL!", {0, 560}, P::alarm);
    FailureButtons buttons;
    buttons.refuel = W::MakeButton("ContinueButton", t, A::centre, {640, 170}, {0, buttonsY}, P::video, "");
    W::AddImage(*W::Place("VideoIcon", buttons.refuel->transform(), A::left, {110, 110}, {40, 6}),
                "ui/icon_video");
    W::AddText(*W::Place("Label", buttons.refuel->transform(), A::centre, {400, 110}, {50, 6}), "REFUEL", 76.0f);
    buttons.retry = W::MakeButton("RetryButton", t, A::centre, {640, 170}, {0, buttonsY - 210}, P::play, "");
    // The submit key retries rather than asking for a video.
    buttons.retry->SetSubmitDefault(true);
    W::AddImage(*W::Place("RetryIcon", buttons.retry->transform(), A::left, {100, 100}, {44, 6}),
                "ui/icon_retry");
    W::AddText(*W::Place("Label", buttons.retry->transform(), A::centre, {400, 110}, {50, 6}), "RETRY", 76.0f);
    return buttons;
}

Canvas* BuildLevelFailed() {
    Canvas* screen = W::MakeScreen("LevelFailed", S::Result);
    W::AddImage(*W::Place("Empty", screen->transform(), A::centre, {340, 340}, {0, 230}), "ui/icon_fuel_warning");
    FailureButtons buttons = FailureScreen(screen->transform(), -160);
    // These two buttons are absent from UI's controls, so their clicks must be joined here.
    OnClick(buttons.refuel, &GameManager::ContinueLevel);
    OnClick(buttons.retry, &GameManager::ReloadSceneNow);
    GalleryScreens::AddDrawItPanel(screen->transform(), -640);
    return screen;
}

Canvas* BuildLevelFailedSkinProgress(Button*& retry, Button*& refuel, Image*& skinPicture) {
    Canvas* screen = W::MakeScreen("LevelFailedSkinProgress", S::Result);
    Transform& t = screen->transform();
    // Lower than on the plain failure screen to make room for the card, which reaches down to -80.
    // At -160 the refuel button's top would be at -75 and touch it; at -240 it is at -155.
    FailureButtons buttons = FailureScreen(t, -240);
    RectTransform* card = W::Place("SkinProgress", t, A::centre, {720, 560}, {0, 200});
    W::AddImage(*card, "ui/panel", P::paper, 44.0f);
    W::AddText(*W::Place("Caption", card->transform(), A::top, {660, 120}, {0, -20}),
               "Complete this level to unlock a new skin!", 50.0f, P::ink)
        ->SetWrap(true);
    // The lock is only the starting picture. The image goes out to UI as skinProgressImage, where
    // another sprite can be put in.
    skinPicture = W::AddImage(*W::Place("Skin", card->transform(), A::bottom, {340, 340}, {0, 50}), "ui/lock");
    retry = buttons.retry;
    refuel = buttons.refuel;
    GalleryScreens::AddGalleryOpener(t, 200);
    return screen;
}

Canvas* BuildLevelRestarted(LevelCoinsUI*& levelCoins) {
    Canvas* screen = W::MakeScreen("LevelRestarted", S::Result);
    Transform& t = screen->transform();
    Shade(t);
    Title(t, "RESTARTING...", {0, 260}, Color::white());
    RectTransform* row = W::Place("LevelCoins", t, A::centre, {520, 150}, {0, 40});
    W::AddImage(*W::Place("CoinIcon", row->transform(), A::left, {120, 120}, {30, 0}), "sprites/coin");
    // Shows "+0" until LevelCoinsUI writes the attempt's own count, so the row is never blank.
    Text* coins = W::AddText(*W::Place("Coins", row->transform(), A::right, {340, 140}, {-20, 0}), "+0", 110.0f,
                             P::coin, TextAnchor::MiddleLeft);
    W::AddText(*W::Place("Hint", t, A::centre, {900, 70}, {0, -80}), "coins from this try are yours", 48.0f, P::soft);
    levelCoins = row->gameObject().AddComponent<LevelCoinsUI>(coins);
    return screen;
}

// Above the screens, below the shops' own popups; the note hides itself.
void BuildVideoNotReadyToast() {
    Canvas* screen = W::MakeScreen("VideoNotReady", S::VideoNotReady);
    RectTransform* note = W::Place("Note", screen->transform(), A::centre, {900, 130}, {0, -520});
    W::AddShape(*note, {0.0f, 0.0f, 0.0f, 0.78f}, 65.0f);
    W::AddImage(*W::Place("VideoIcon", note->transform(), A::left, {90, 90}, {30, 0}), "ui/icon_video");
    W::AddText(*W::Place("Text", note->transform(), A::right, {740, 100}, {-30, 0}), VideoNotReadyToast::Message,
               46.0f);
    // The component sits on the screen and is given the note to show and hide, so hiding the note
    // does not switch off the component that times it.
    screen->gameObject().AddComponent<VideoNotReadyToast>(&note->gameObject());
}

// ---- settings and pause ----

SettingsPanel::Row SettingsRow(Transform& list, const std::string& label, const std::string& icon, float y) {
    // The label also serves as the object's name. Rows are 170 tall and the caller steps them by
    // 200, which leaves 30 between them.
    RectTransform* row = W::Place(label, list, A::top, {800, 170}, {0, y});
    W::AddShape(*row, {0.0f, 0.0f, 0.0f, 0.06f}, 36.0f);
    W::AddImage(*W::Place("Icon", row->transform(), A::left, {110, 110}, {24, 0}), icon)
        ->SetRaycastTarget(false);
    W::AddText(*W::Place("Label", row->transform(), A::left, {420, 90}, {150, 0}), label, 56.0f, P::ink,
               TextAnchor::MiddleLeft);
    SettingsPanel::Row view;
    view.button = W::MakeButton("Value", row->transform(), A::right, {240, 120}, {-24, 0}, P::play, "");
    // The pill is the button's own background image, so the panel can recolour it to tell on from
    // off without a second shape.
    view.pill = view.button->GetComponent<Image>();
    view.value = W::AddText(*W::Fill("ValueLabel", view.button->transform(), 14.0f), "", 60.0f);
    return view;
}

// Above every screen, the pause screen included: it opens from there too.
SettingsPanel* BuildSettings() {
    Canvas* screen = W::MakeScreen("Settings", S::Settings);
    RectTransform* content = W::Fill("Content", screen->transform());
    Shade(content->transform());
    const W::Panel panel =
        W::MakePanel("SettingsPanel", content->transform(), A::centre, {900, 960}, {0, 0}, {.text = "SETTINGS"});
    SettingsPanel::View view;
    // This is the full-screen content, not the framed panel inside it, so the shade opens and
    // closes along with the panel.
    view.panel = &content->gameObject();
    Transform& list = panel.rect->transform();
    view.sound = SettingsRow(list, "SOUND", "ui/icon_sound", -180);
    view.music = SettingsRow(list, "MUSIC", "ui/icon_music", -380);
    view.vibration = SettingsRow(list, "VIBRATION", "ui/icon_vibration", -580);
    view.frameRate = SettingsRow(list, "FRAME RATE", "ui/icon_frame_rate", -780);
    view.closeButton = panel.close;
    // The "on" colour is the one the pills are built with, so a switch that is on looks the same
    // before and after the panel first paints it.
    view.onColor = P::play;
    view.offColor = P::muted;
    return screen->gameObject().AddComponent<SettingsPanel>(view);
}

void BuildPause(SettingsPanel* settings, std::function<const IPlayStatus*()> playStatus) {
    Canvas* screen = W::MakeScreen("Pause", S::Pause);
    RectTransform* content = W::Fill("Content", screen->transform());
    Transform& t = content->transform();
    Shade(t);
    Title(t, "PAUSED", {0, 420}, Color::white(), 130.0f);
    PauseScreen::View view;
    view.screen = &content->gameObject();
    view.settings = settings;
    // A function rather than a pointer: the status is asked for when needed, so this screen may be
    // built before whatever provides it.
    view.playStatus = std::move(playStatus);
    view.resumeButton = W::MakeButton("ResumeButton", t, A::centre, {640, 170}, {0, 120}, P::play, "RESUME", 80.0f);
    view.settingsButton = W::MakeButton("SettingsButton", t, A::centre, {640, 150}, {0, -90}, P::tab, "SETTINGS", 66.0f);
    view.quitButton = W::MakeButton("QuitButton", t, A::centre, {640, 150}, {0, -280}, P::danger, "QUIT", 66.0f);
    // As with the settings, the component lives on the screen while its view names the content
    // below, so it can still act while the content is hidden.
    screen->gameObject().AddComponent<PauseScreen>(view);
}

}  // namespace

// The builders above are local to this source file; this is the way in for code outside it.
SettingsPanel* BuildSettingsScreen() { return BuildSettings(); }

// The caller supplies its own status source, so pause can be used where the game's manager is not
// what answers. BuildGameScreens calls BuildPause directly with a lookup of the GameManager.
void BuildPauseScreen(SettingsPanel* settings, std::function<const IPlayStatus*()> playStatus) {
    BuildPause(settings, std::move(playStatus));
}

void BuildGameScreens(const GameSettings* /*gameSettings*/) {
    // An event system already present is kept, so building the screens does not add a second one.
    if (!EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    UI::Screens screens;
    UI::Controls controls;
    screens.Loading = BuildLoading();
    screens.Coins = BuildCoins();
    screens.Progress = BuildProgress(controls.progressUI);
    screens.Fuel = BuildFuel();
    // The menu has too many outputs for reference parameters, so they come back in a struct and
    // are copied over one by one. A new menu control needs a member there and a line here.
    MenuParts menu = BuildMenu();
    screens.Menu = menu.screen;
    controls.startLevelButton = menu.startButton;
    controls.upgradePerkPanelUI = menu.perkPanel;
    controls.skinPanelUI = menu.skinPanel;
    controls.skinPanelCloseButton = menu.skinClose;
    controls.skinToggleButton = menu.skinTab;
    controls.upgradePanelUI = menu.upgradePanel;
    controls.upgradePanelCloseButton = menu.upgradeClose;
    controls.upgradeToggleButton = menu.upgradeTab;
    // The control named restartLevelButton receives the question's YES, not the corner button, so
    // whatever UI attaches to it runs only after the player confirms.
    screens.Game = BuildGame(controls.restartLevelButton);
    screens.LevelCompleted = BuildLevelCompleted(controls.nextLevelButton);
    screens.LevelFailed = BuildLevelFailed();
    screens.LevelFailedSkinProgress = BuildLevelFailedSkinProgress(
        controls.retryLevelSkinProgressButton, controls.continueLevelSkinProgressButton, controls.skinProgressImage);
    screens.LevelRestarted = BuildLevelRestarted(controls.levelCoinsUI);
    screens.Input = BuildInput();
    // Everything UI is to know must be in the two structs by this line, so a new screen or control
    // has to be built above it.
    GameObject::Create("UI")->AddComponent<UI>(screens, controls);
    BuildVideoNotReadyToast();
    SettingsPanel* settings = BuildSettingsScreen();
    Ref<SettingsPanel> panel(settings);
    // Wired here and not in BuildMenu because the panel did not exist when the menu was built. The
    // Ref makes a press after the panel is gone do nothing.
    menu.settingsButton->onClick().Add([panel] {
        if (panel) panel->Open();
    });
    // Looks the manager up at every call. Casting a null pointer gives null, so without a manager
    // the pause screen is told of no status at all rather than of a stale one.
    BuildPause(settings, [] { return static_cast<const IPlayStatus*>(ObjectExtensions::GameManager(nullptr)); });
}
