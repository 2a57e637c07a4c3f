/*
 * Writes a place, a name and points into the texts of one row; each setter does nothing when its
 * text is missing, so a row may lack some of them.
 */
#include "kit/ui/Leaderboards/LeaderboardItem.h"

#include "engine/ui/Text.h"

namespace TremoGameKitUI::Leaderboards {

LeaderboardItem::LeaderboardItem(Text* position, Text* name, Text* points)
    : _position(position), _name(name), _points(points) {}

void LeaderboardItem::SetPosition(int position) {
    if (!_position) return;
    // Appending, not "#" + string: GCC 12 warns falsely (-Wrestrict) on the prepend.
    std::string text = "#";
    // Place 7 reads as #7.
    text += std::to_string(position);
    _position->SetText(text);
}

void LeaderboardItem::SetName(const std::string& name) {
    if (_name) _name->SetText(name);
}

void LeaderboardItem::SetPoints(int points) {
    if (_points) _points->SetText(std::to_string(points));
}

}  // namespace TremoGameKitUI::Leaderboards
