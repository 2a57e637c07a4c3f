/*
 * Maps each listed picture to its own JSON file and loads or saves boards through that map. The
 * constructor builds the map once from the settings, and every later call looks the picture up in
 * it. Loading merges in the paid tiles kept by DrawItPaidTiles, and saving goes through the same
 * helper, so both sides agree on what has been paid for.
 */
#include "drawit/DrawItDataPersistenceManager.h"

#include <cctype>

#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItPaidTiles.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

// The handlers are made at creation, before any component of the scene starts, so that whoever
// loads a board at start-up finds them ready.
DrawItDataPersistenceManager::DrawItDataPersistenceManager(std::shared_ptr<const DrawItGameSettings> settings)
    : _settings(settings ? std::move(settings) : std::make_shared<const DrawItGameSettings>()) {
    const auto folder = Application::persistentDataPath() / "Game";
    for (const auto& level : _settings->Levels) {
        // Empty slots in the list are passed over.
        if (!level) continue;
        if (_floorDataHandlers.contains(level->Id)) {
            // One picture listed twice must not leave every later picture without its file.
            Debug::LogError("DrawItGameSettings: picture " + std::string(DrawItLevelIdName(level->Id)) +
                            " is listed twice in Levels; its second entry is skipped");
            continue;
        }
        _floorDataHandlers.emplace(level->Id, FileDataHandler(folder, FileName(level->Id)));
    }
    _isInitialized = true;
}

std::string DrawItDataPersistenceManager::FileName(DrawItLevelId id) {
    std::string name(DrawItLevelIdName(id));
    // The cast to unsigned char matters because std::tolower is undefined for negative values. A
    // name "ABC" becomes "floor_abc.json".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "floor_" + name + ".json";
}

DrawItDataPersistenceManager::Board DrawItDataPersistenceManager::LoadDrawItLevelData(DrawItLevelId id) const {
    const auto handler = _floorDataHandlers.find(id);
    // A picture without a handler gets an empty board, and paid tiles are not applied to it.
    if (handler == _floorDataHandlers.end()) return {};
    Board board = handler->second.Load<Board>().value_or(Board{});
    DrawItPaidTiles::ApplyTo(id, board);
    return board;
}

DrawItDataPersistenceManager::Boards DrawItDataPersistenceManager::LoadDrawItLevelsData() const {
    Boards boards;
    for (const auto& level : _settings->Levels)
        if (level && !boards.contains(level->Id)) boards.emplace(level->Id, LoadDrawItLevelData(level->Id));
    return boards;
}

std::optional<FileDataHandler> DrawItDataPersistenceManager::HandlerOf(DrawItLevelId id) const {
    const auto handler = _floorDataHandlers.find(id);
    if (handler == _floorDataHandlers.end()) return std::nullopt;
    // Returned as a copy, so the caller can go on using it without this component.
    return handler->second;
}

bool DrawItDataPersistenceManager::SaveFloor(DrawItLevelId id, const Board& floor) const {
    const auto handler = _floorDataHandlers.find(id);
    // An unlisted picture gives false before any write is tried.
    return handler != _floorDataHandlers.end() && DrawItPaidTiles::Save(handler->second, id, floor);
}
