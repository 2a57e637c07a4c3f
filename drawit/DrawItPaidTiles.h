#pragma once

#include <string>
#include <vector>

#include "drawit/DrawItLevelId.h"
#include "drawit/FloorData.h"
#include "drawit/SerializableDictionary.h"

class FileDataHandler;

// The tiles whose colour is spent but which the board file may not hold yet. The colour and the
// board live in two stores, written at different moments; these ids are written to the progress
// store with the spend, in its same commit, and every board load rolls them forward. A board
// file is written only once the store has committed, and these ids are dropped once the file
// holds them. So a kill at any moment leaves the filled tiles equal to the colour spent.
class DrawItPaidTiles {
public:
    using Board = SerializableDictionary<std::string, FloorData>;

    static std::string Key(DrawItLevelId id);
    static std::vector<std::string> Of(DrawItLevelId id);
    // Called when a tile is paid, in the frame its colour is spent.
    static void Add(DrawItLevelId id, const std::string& tileId);
    // Marks the paid tiles filled in a board read from its file.
    static void ApplyTo(DrawItLevelId id, Board& board);
    // Writes the board behind the store's commit; false when the file could not be written
    // (logged), and the paid tiles are then kept for the next load.
    static bool Save(const FileDataHandler& file, DrawItLevelId id, const Board& board);
};
