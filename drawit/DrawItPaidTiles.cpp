/*
 * Keeps, for each level, a comma-joined list of tile ids under one preference key and reconciles
 * it with the board. Add appends an id, ApplyTo unlocks the listed tiles in a loaded board, and
 * Save commits the preferences, writes the board and then prunes the list.
 */
#include "drawit/DrawItPaidTiles.h"

#include <algorithm>
#include <sstream>

#include "drawit/FileDataHandler.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

std::string Join(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

void Keep(DrawItLevelId id, const std::vector<std::string>& ids) {
    // An empty list deletes the key, so a level with nothing pending leaves no entry.
    if (ids.empty())
        PlayerPrefs::DeleteKey(DrawItPaidTiles::Key(id));
    else
        PlayerPrefs::SetString(DrawItPaidTiles::Key(id), Join(ids));
}

}  // namespace

std::string DrawItPaidTiles::Key(DrawItLevelId id) { return "DRAWIT_PAID_TILES_" + std::string(DrawItLevelIdName(id)); }

std::vector<std::string> DrawItPaidTiles::Of(DrawItLevelId id) {
    std::vector<std::string> ids;
    std::istringstream text(PlayerPrefs::GetString(Key(id)));
    for (std::string tile; std::getline(text, tile, ',');)
        if (!tile.empty()) ids.push_back(tile);
    return ids;
}

void DrawItPaidTiles::Add(DrawItLevelId id, const std::string& tileId) {
    std::vector<std::string> ids = Of(id);
    if (std::find(ids.begin(), ids.end(), tileId) != ids.end()) return;
    ids.push_back(tileId);
    Keep(id, ids);
}

void DrawItPaidTiles::ApplyTo(DrawItLevelId id, Board& board) {
    for (const std::string& tile : Of(id)) {
        if (FloorData* saved = board.TryGetValue(tile))
            saved->IsUnlocked = true;
        else
            board.Add(tile, FloorData(true));
    }
}

bool DrawItPaidTiles::Save(const FileDataHandler& file, DrawItLevelId id, const Board& board) {
    // The file must never hold a tile whose spend the store could still lose.
    PlayerPrefs::Commit();
    if (!file.Save(board)) return false;
    std::vector<std::string> ids = Of(id);
    // An id that is absent from the written board, or still locked in it, stays listed.
    const auto onDisk = std::erase_if(ids, [&board](const std::string& tile) {
        const FloorData* saved = board.TryGetValue(tile);
        return saved && saved->IsUnlocked;
    });
    // This change is not committed here; if it is lost, ApplyTo merely sets the same flags again.
    if (onDisk > 0) Keep(id, ids);
    return true;
}
