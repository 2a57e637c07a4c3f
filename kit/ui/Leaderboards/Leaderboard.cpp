/*
 * Turns the saved points into a place, rebuilds the rows around it, scrolls to them and only then
 * shows the panel. The rival list is loaded when empty and then kept, so its order holds between
 * shows, and its size drives both the places and the rivals' points. Row layout and scroll offset
 * both rest on RowHeight and _topOffset, so a change to one has to be matched in the other.
 */
#include "kit/ui/Leaderboards/Leaderboard.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/ui/Leaderboards/LeaderboardItem.h"

namespace TremoGameKitUI::Leaderboards {

namespace {

constexpr float kFallbackRowHeight = 100.0f;

}  // namespace

Leaderboard::Leaderboard(View view) : Leaderboard(std::move(view), Settings{}) {}

Leaderboard::Leaderboard(View view, Settings settings)
    : _content(view.content),
      _scrollContent(view.scrollContent),
      _playerItem(view.playerItem),
      _item(std::move(view.item)),
      _animator(view.animator),
      _closeButton(view.closeButton),
      _topOffset(settings.topOffset),
      _bottomOffset(settings.bottomOffset),
      _pointsIncrement(settings.pointsIncrement) {}

void Leaderboard::Awake() {
    if (_content) _content->SetActive(false);
    // The resting height is taken once, before GenerateLeaderboard moves the row; adding the raise
    // to the current height instead would push the row further up at each rebuild.
    if (_playerItem)
        if (auto* rect = _playerItem->GetComponent<RectTransform>()) _playerItemBaseY = rect->anchoredPosition().y;
}

void Leaderboard::Start() {
    // The click handler tests this Ref before it touches the component. It only raises onClose;
    // hiding the panel takes a call to Close().
    Ref<Leaderboard> self(this);
    if (_closeButton) _closeButton->onClick().Add([self] {
        if (self) self->onClose.Invoke();
    });
    LoadNamesIfEmpty();
}

void Leaderboard::ShowLeaderBoard() {
    GenerateLeaderboard();
    CenterScrollPosition();
    if (_content) _content->SetActive(true);
}

void Leaderboard::ShowLeaderBoardIncrement() {
    // Read before the points are saved, or the check below would test the new place. It counts the
    // loaded names, so they must be in by now.
    const int placeBefore = GetPosition(GetPoints());
    SavePoints(GetPoints() + _pointsIncrement);
    GenerateLeaderboard();
    CenterScrollPosition();
    if (_content) _content->SetActive(true);
    // Already first: there is nobody left to climb past.
    if (placeBefore > 1 && _animator) _animator->SetTrigger(ScrollTrigger);
}

void Leaderboard::Close() {
    if (_content) _content->SetActive(false);
}

int Leaderboard::GetPoints() const { return PlayerPrefs::GetInt(POINTS, DefaultPoints); }

void Leaderboard::SavePoints(int points) { PlayerPrefs::SetInt(POINTS, points); }

// With 50 rivals, 20 points give place 31, and the rival at index 30 also has 20 points. Points
// above 50 give 0 or less, which GenerateLeaderboard clamps to 1.
int Leaderboard::GetPosition(int points) const { return static_cast<int>(_leaderboardsNames.size()) - points + 1; }

std::vector<std::string> Leaderboard::LoadLeaderboardNamesJson() const {
    const auto path = Resources::Find(NamesResource);
    if (!path) {
        Debug::LogError("Leaderboard: no rival names at " + (Application::assetsPath() / NamesResource).string() +
                        ".json; the table shows the player alone");
        return {};
    }
    const auto text = Resources::LoadText(NamesResource);
    auto names = text ? FromJsonArray<std::string>(*text) : std::nullopt;
    if (!names) {
        Debug::LogError("Leaderboard: " + path->string() +
                        " is not a JSON object with an \"Items\" list of names; the table shows the player alone");
        return {};
    }
    // A new order every run, so the same rivals do not always sit around the player.
    std::mt19937 generator(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::shuffle(names->begin(), names->end(), generator);
    return *names;
}

void Leaderboard::LoadNamesIfEmpty() {
    // Names given through SetLeaderboardsNames stay in use; after a failed load the list is still
    // empty, so the next call tries again.
    if (_leaderboardsNames.empty()) _leaderboardsNames = LoadLeaderboardNamesJson();
}

void Leaderboard::GenerateLeaderboard() {
    ClearSrollView();
    LoadNamesIfEmpty();
    const int count = static_cast<int>(_leaderboardsNames.size());
    const int points = GetPoints();
    // More points than rivals gives a place of 0 or less: that reads as first, at the top.
    const int place = std::max(1, GetPosition(points));
    if (_playerItem) {
        _playerItem->SetPosition(place);
        _playerItem->SetPoints(points);
    }
    const int playerIndex = place - 1;
    // With 50 rivals, 20 points and offsets of 10, playerIndex is 30 and the window runs from
    // index 20 up to, but not including, 40. Near either end it is cut to the list.
    const int first = std::max(0, playerIndex - _topOffset);
    const int last = std::min(count, playerIndex + _bottomOffset);
    const float rowHeight = RowHeight();
    // Rows are laid out as if there were always `_topOffset` of them above the player, so the
    // player's place lines up with the player's row; at places 1 and 2 both move up to the top.
    const int raise = place <= 2 ? 3 - place : 0;
    // With _topOffset 10, places 1, 2 and 3 give 10 - 0 - 2, 10 - 1 - 1 and 10 - 2 - 0, so the top
    // row stays at slot 8 while the player's row moves by raise.
    const int rowsAbove = _topOffset - (playerIndex - first) - raise;
    if (_scrollContent) {
        for (int i = first; i < last; ++i) {
            LeaderboardItem* row = Instantiate(_item, &_scrollContent->transform());
            if (!row) break;
            row->SetPosition(i + 1);
            row->SetName(_leaderboardsNames[static_cast<size_t>(i)]);
            row->SetPoints(count - i);
            if (auto* rect = row->GetComponent<RectTransform>())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, -(rowsAbove + i - first) * rowHeight});
        }
    }
    if (auto* rect = _playerItem ? _playerItem->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition({rect->anchoredPosition().x, _playerItemBaseY + raise * rowHeight});
}

void Leaderboard::CenterScrollPosition() {
    if (!_scrollContent) return;
    const glm::vec2 at = _scrollContent->anchoredPosition();
    // With _topOffset 10 and rows 100 high the content moves by 800, so a slot at -1000 ends up at
    // -200, two rows down.
    _scrollContent->SetAnchoredPosition({at.x, RowHeight() * static_cast<float>(_topOffset - 2)});
}

void Leaderboard::ClearSrollView() {
    if (!_scrollContent) return;
    // Copied first, because detaching a row changes the child list this would otherwise be
    // walking.
    const std::vector<Transform*> rows(_scrollContent->transform().children().begin(),
                                       _scrollContent->transform().children().end());
    // Detached at once, so the new rows are the only ones under the content from now on.
    for (Transform* row : rows) {
        row->SetParent(nullptr, false);
        Object::Destroy(&row->gameObject());
    }
}

float Leaderboard::RowHeight() const {
    const auto* rect = _playerItem ? _playerItem->GetComponent<RectTransform>() : nullptr;
    const float height = rect ? rect->rect().height : 0.0f;
    return height > 0.0f ? height : kFallbackRowHeight;
}

}  // namespace TremoGameKitUI::Leaderboards
