#include "kit/ui/Leaderboards/LeaderboardItem.h"

#include "engine/ui/Text.h"

namespace TremoGameKitUI::Leaderboards {

LeaderboardItem::LeaderboardItem(Text* position, Text* name, Text* points)
    : _position(position), _name(name), _points(points) {}

void LeaderboardItem::SetPosition(int position) {
    if (_position) _position->SetText("#" + std::to_string(position));
}

void LeaderboardItem::SetName(const std::string& name) {
    if (_name) _name->SetText(name);
}

void LeaderboardItem::SetPoints(int points) {
    if (_points) _points->SetText(std::to_string(points));
}

}  // namespace TremoGameKitUI::Leaderboards
