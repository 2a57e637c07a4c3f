#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Animator;
class Button;
class RectTransform;

namespace TremoGameKitUI::Leaderboards {

class LeaderboardItem;

// An offline leaderboard: the player's points, kept in the preference store, placed among a
// list of made-up rivals whose points follow from their places (the rival at index i has place
// i + 1 and N - i points). Shown as a window of rows around the player; a points gain plays the
// climb animation.
class Leaderboard : public Component {
public:
    // The shape in which a list is read from JSON: {"Items": [...]}.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    static constexpr const char* POINTS = "LEADERBOARD_POINTS";
    static constexpr int DefaultPoints = 20;
    static constexpr const char* NamesResource = "Json/leaderboard";
    static constexpr const char* ScrollTrigger = "scroll";

    struct View {
        GameObject* content = nullptr;         // the panel's visible root
        RectTransform* scrollContent = nullptr;  // parent of the rival rows
        LeaderboardItem* playerItem = nullptr;
        Template<LeaderboardItem> item;          // one rival row
        Animator* animator = nullptr;            // plays the climb on ScrollTrigger
        Button* closeButton = nullptr;
    };
    struct Settings {
        int topOffset = 10;     // rival rows shown above the player's place
        int bottomOffset = 10;  // rival rows shown from the player's place downwards
        int pointsIncrement = 10;
    };

    explicit Leaderboard(View view);
    Leaderboard(View view, Settings settings);

    Event<> onClose;

    void ShowLeaderBoard();
    void ShowLeaderBoardIncrement();
    void Close();
    int GetPoints() const;
    void SavePoints(int points);
    int GetPosition(int points) const;
    // The rival names of the names resource in a fresh random order; empty when the resource is
    // missing or malformed (logged).
    std::vector<std::string> LoadLeaderboardNamesJson() const;
    // The "Items" of a JSON text; nothing when the text is not that shape.
    template <class T>
    static std::optional<std::vector<T>> FromJsonArray(const std::string& json);
    void GenerateLeaderboard();
    void CenterScrollPosition();
    void ClearSrollView();

    const std::vector<std::string>& leaderboardsNames() const { return _leaderboardsNames; }
    void SetLeaderboardsNames(std::vector<std::string> names) { _leaderboardsNames = std::move(names); }

    void Awake() override;
    void Start() override;

private:
    float RowHeight() const;
    void LoadNamesIfEmpty();

    Ref<GameObject> _content;
    Ref<RectTransform> _scrollContent;
    Ref<LeaderboardItem> _playerItem;
    Template<LeaderboardItem> _item;
    Ref<Animator> _animator;
    Ref<Button> _closeButton;
    int _topOffset;
    int _bottomOffset;
    int _pointsIncrement;
    std::vector<std::string> _leaderboardsNames;
    float _playerItemBaseY = 0.0f;  // where the player's row sits for places 3 and below
};

template <class T>
std::optional<std::vector<T>> Leaderboard::FromJsonArray(const std::string& json) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("Items") || !parsed["Items"].is_array()) return std::nullopt;
    Wrapper<T> wrapper;
    try {
        wrapper.Items = parsed["Items"].get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return wrapper.Items;
}

}  // namespace TremoGameKitUI::Leaderboards
