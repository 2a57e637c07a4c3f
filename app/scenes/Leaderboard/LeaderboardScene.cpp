/*
 * Builds a leaderboard screen that opens by itself when the scene starts. The table is a tall
 * strip of rival rows moving behind a ten-row viewport, while the player's row stays fixed in the
 * same viewport. Leaderboard receives all the widgets in one view, and an animator moves the strip
 * when its scroll trigger fires. The scene's buttons and the close event reach the board through
 * Ref handles that are tested before use.
 */
#include "app/scenes/Leaderboard/LeaderboardScene.h"

#include <algorithm>
#include <cmath>

#include "app/scenes/ScreenWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ui/Leaderboards/Leaderboard.h"
#include "kit/ui/Leaderboards/LeaderboardItem.h"

namespace {

using W = ScreenWidgets;
using P = ScreenWidgets::Palette;
using A = ScreenWidgets::Anchor;
using TremoGameKitUI::Leaderboards::Leaderboard;
using TremoGameKitUI::Leaderboards::LeaderboardItem;

constexpr float kRowHeight = 96.0f;
constexpr glm::vec2 kRowSize{860, kRowHeight};
constexpr glm::vec2 kViewportSize{880, kRowHeight * 10};
// Also sets where the climb ends, so the fixed row and the moving strip agree on the player's
// place.
constexpr int kPlayerSlot = 2;            // rows of rivals shown above the player's own row
constexpr float kClimbSeconds = 1.2f;
constexpr float kClimbRows = 6.0f;         // how far the table runs past the player as it climbs
constexpr Color kPlayerRow{1.0f, 0.80f, 0.16f, 1.0f};
constexpr Color kBackdrop{0.16f, 0.20f, 0.38f, 1.0f};

// Gives a bare row its card and three labels, for rivals and the player alike. The card's inset of
// 4 leaves 8 units between the cards of neighbouring rows. The labels stay empty until the item is
// filled.
LeaderboardItem* DressRow(RectTransform* row, Color color, Color ink) {
    W::AddImage(*W::Fill("Card", row->transform(), 4.0f), "ui/tile", color, 24.0f)->SetRaycastTarget(false);
    Text* place = W::AddText(*W::Place("Position", row->transform(), A::left, {150, 80}, {24, 0}), "", 46.0f, ink,
                             TextAnchor::MiddleLeft);
    place->SetBold(true);
    Text* name = W::AddText(*W::Place("Name", row->transform(), A::left, {500, 80}, {180, 0}), "", 44.0f, ink,
                            TextAnchor::MiddleLeft);
    Text* points = W::AddText(*W::Place("Points", row->transform(), A::right, {160, 80}, {-28, 0}), "", 44.0f, ink,
                              TextAnchor::MiddleRight);
    return row->gameObject().AddComponent<LeaderboardItem>(place, name, points);
}

// Rows hang from the top of the table, one row height apart.
LeaderboardItem* BuildRivalRow() {
    // W::Place needs a parent and a template row has none, so the pivot is set by hand here.
    auto* row = GameObject::Create("RivalRow")->AddComponent<RectTransform>();
    row->SetPivot(A::top);
    row->Place(A::top, kRowSize);
    return DressRow(row, Color::white(), P::ink);
}

// The climb: the table starts as it was a few places lower and runs down past the player's row
// to where it now stands.
Animator* BuildClimb(GameObject& panel, RectTransform& scrollContent) {
    auto* animator = panel.AddComponent<Animator>();
    animator->AddParameter(Leaderboard::ScrollTrigger, AnimatorControllerParameterType::Trigger);
    animator->AddState("Idle");
    // The clip outlives this call, so it keeps a Ref and does nothing once the content is gone.
    Ref<RectTransform> content(&scrollContent);
    animator->AddState("Scroll", AnimationClip(kClimbSeconds, false, [content](float t) {
                           if (!content) return;
                           // Cubic ease-out: fast at first, then slowing to a stop. At t = 0.5 it
                           // gives 1 - 0.125 = 0.875. The clamp keeps the strip from running past
                           // its end.
                           const float eased = 1.0f - std::pow(1.0f - std::clamp(t, 0.0f, 1.0f), 3.0f);
                           // Hides eight rows above the viewport, 96 * 8 = 768. The strip's row
                           // with ten rows above it then lies 960 - 768 = 192 below the top,
                           // exactly behind the player's row at slot 2.
                           const float centre = kRowHeight * (10 - kPlayerSlot);
                           // Starts at 768 + 576 = 1344 and falls to 768; halfway through t it is
                           // already at 768 + 576 * 0.125 = 840. Only y changes, x is kept.
                           const float y = centre + kClimbRows * kRowHeight * (1.0f - eased);
                           content->SetAnchoredPosition({content->anchoredPosition().x, y});
                       }));
    animator->AddTransition("Idle", "Scroll").OnTrigger(Leaderboard::ScrollTrigger);
    // Returns to idle after one full pass, so the next trigger can start the climb again.
    animator->AddTransition("Scroll", "Idle").AfterExitTime(1.0f);
    return animator;
}

Leaderboard* BuildPanel(Transform& screen) {
    const W::Panel panel = W::MakePanel("LeaderboardContent", screen, A::centre, {980, 1210}, {0, 130},
                                        {.text = "TOP PAINTERS", .size = 78.0f});
    RectTransform* content = panel.rect;
    Transform& t = content->transform();

    RectTransform* viewport = W::Place("Viewport", t, A::top, kViewportSize, {0, -170});
    viewport->gameObject().AddComponent<RectMask2D>();
    // Hung by its top edge from the viewport's top, so the anchored y is the distance scrolled up.
    // It is 20 rows tall, twice the viewport.
    auto* scrollContent = GameObject::Create("ScrollContent", &viewport->transform())->AddComponent<RectTransform>();
    scrollContent->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    scrollContent->SetPivot({0.5f, 1.0f});
    scrollContent->SetSizeDelta({kRowSize.x, kRowHeight * 20});

    // A child of the viewport and not of the scroll content, so it holds its slot while the rivals
    // move past.
    LeaderboardItem* player = DressRow(W::Place("PlayerRow", viewport->transform(), A::top, kRowSize,
                                                {0, -kPlayerSlot * kRowHeight}),
                                       kPlayerRow, P::ink);
    player->SetName("You");

    Leaderboard::View view;
    view.content = &content->gameObject();
    view.scrollContent = scrollContent;
    view.playerItem = player;
    view.item = Template<LeaderboardItem>(BuildRivalRow);
    view.animator = BuildClimb(content->gameObject(), *scrollContent);
    view.closeButton = panel.close;
    // The component sits on the screen, outside the panel object it is given as its content.
    return screen.gameObject().AddComponent<Leaderboard>(view);
}

// The example opens on the table as it stands.
class OpenOnStart final : public Component {
public:
    explicit OpenOnStart(Leaderboard* board) : _board(board) {}
    void Start() override {
        if (_board) _board->ShowLeaderBoard();
    }

private:
    Ref<Leaderboard> _board;
};

}  // namespace

void BuildLeaderboardScene(Scene& /*scene*/) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* screen = W::MakeScreen("LeaderboardScreen", 10);
    Transform& t = screen->transform();
    W::AddShape(*W::Fill("Backdrop", t), kBackdrop, 0.0f);
    Leaderboard* leaderboard = BuildPanel(t);
    Ref<Leaderboard> board(leaderboard);
    // The board's close event does not have to close it: this handler does so by calling Close,
    // just as the button at the bottom does directly.
    leaderboard->onClose.Add([board] {
        if (board) board->Close();
    });

    // Spans -500 to 0 from the screen's middle, and the close button 80 to 480, which leaves 80
    // between them.
    Button* increment = W::MakeButton("IncrementButton", t, A::bottom, {500, 160}, {-250, 90}, P::play, "+10 POINTS", 64.0f);
    increment->SetSubmitDefault(true);
    increment->onClick().Add([board] {
        if (board) board->ShowLeaderBoardIncrement();
    });
    Button* close = W::MakeButton("HideButton", t, A::bottom, {400, 160}, {280, 90}, P::danger, "CLOSE", 64.0f);
    close->onClick().Add([board] {
        if (board) board->Close();
    });
    screen->gameObject().AddComponent<OpenOnStart>(leaderboard);
}
