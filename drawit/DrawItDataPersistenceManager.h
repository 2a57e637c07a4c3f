#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "drawit/DrawItLevelId.h"
#include "drawit/FileDataHandler.h"
#include "drawit/FloorData.h"
#include "drawit/SerializableDictionary.h"
#include "engine/core/Component.h"

class DrawItGameSettings;

// Keeps the partly built DrawIt boards, one JSON file per picture in "Game/" of the data folder.
// It lives in both scenes: the DrawIt scene loads and saves the picture in play, the gallery in
// the melting scene loads every picture to show its progress.
class DrawItDataPersistenceManager : public Component {
public:
    using Board = SerializableDictionary<std::string, FloorData>;
    using Boards = std::map<DrawItLevelId, Board>;

    explicit DrawItDataPersistenceManager(std::shared_ptr<const DrawItGameSettings> settings = nullptr);

    bool IsInitialized() const { return _isInitialized; }

    // An empty board when nothing is saved or the file cannot be read; tiles paid for since the
    // file was written are filled in it (see DrawItPaidTiles).
    Board LoadDrawItLevelData(DrawItLevelId id) const;
    Boards LoadDrawItLevelsData() const;
    // False when the board did not reach the disk (logged); the file then holds the previous save.
    bool SaveFloor(DrawItLevelId id, const Board& floor) const;

    static std::string FileName(DrawItLevelId id);
    // The picture's file, or none for a picture not in Levels.
    std::optional<FileDataHandler> HandlerOf(DrawItLevelId id) const;

private:
    std::shared_ptr<const DrawItGameSettings> _settings;
    bool _isInitialized = false;
    std::map<DrawItLevelId, FileDataHandler> _floorDataHandlers;
};
