#pragma once

#include <map>
#include <string>

#include "drawit/DrawItLevelId.h"
#include "drawit/FloorData.h"
#include "engine/core/Component.h"

// Keeps the partly built DrawIt boards in save files.
//
// Board files are not written yet: every picture loads as an empty board.
class DrawItDataPersistenceManager : public Component {
public:
    using Board = std::map<std::string, FloorData>;

    Board LoadDrawItLevelData(DrawItLevelId id) const;
};
