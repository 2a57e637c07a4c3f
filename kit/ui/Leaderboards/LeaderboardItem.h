#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Text;

namespace TremoGameKitUI::Leaderboards {

// One row of the leaderboard: place, name and points.
class LeaderboardItem : public Component {
public:
    LeaderboardItem(Text* position, Text* name, Text* points);

    void SetPosition(int position);
    void SetName(const std::string& name);
    void SetPoints(int points);

private:
    Ref<Text> _position;
    Ref<Text> _name;
    Ref<Text> _points;
};

}  // namespace TremoGameKitUI::Leaderboards
