/*
 * Keeps a copy of the board in play and writes it to disk on a paid tile, a timer, a pause, a quit
 * or on leaving. WatchFloors takes the copy and subscribes to each floor; the observers update the
 * copy and raise a flag that LateUpdate turns into one write. SaveFloor reads the floors afresh
 * first, whereas Write uses only the kept copy, file and picture id. That lets the last write in
 * OnDestroy work without the floors.
 */
#include "drawit/DrawItDataSaveManager.h"

#include <algorithm>

#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelData.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/DrawItPaidTiles.h"
#include "drawit/Floor.h"
#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"

DrawItDataPersistenceManager::Board DrawItDataSaveManager::GetVoxelFloorsData() const {
    DrawItDataPersistenceManager::Board board;
    if (const DrawItLevelManager* levels = DrawItDependencies::LevelManager())
        for (const Floor* floor : levels->Floors())
            if (floor) board.Add(floor->Id(), FloorData(floor->IsUnlocked()));
    return board;
}

void DrawItDataSaveManager::Start() {
    const DrawItGameSettings& settings = DrawItDependencies::GameSettings();
    _autoSave = settings.AutoSave;
    _autoSaveSeconds = static_cast<float>(settings.AutoSaveSeconds);
    _untilAutoSave = _autoSaveSeconds;
}

void DrawItDataSaveManager::Update() {
    if (!_autoSave) return;
    // With a setting of 30 the save comes in the first frame at or past 30 seconds; the overshoot
    // is not carried into the next round.
    _untilAutoSave -= Time::deltaTime();
    if (_untilAutoSave > 0.0f) return;
    _untilAutoSave = _autoSaveSeconds;
    SaveFloor("auto");
    Debug::Log("AutoSave");
}

// The board is built by the flow's start-up; its tiles are watched from the first frame they
// exist. A paid tile has spent its colour already: it goes to the disk in the same frame.
void DrawItDataSaveManager::LateUpdate() {
    WatchFloors();
    if (!_tilePaid) return;
    // Several tiles paid in one frame share this single write.
    _tilePaid = false;
    Write("tile");
}

void DrawItDataSaveManager::WatchFloors() {
    const DrawItLevelManager* levels = DrawItDependencies::LevelManager();
    // An unchanged floor count means the board is already watched, which keeps this cheap enough
    // to call every frame.
    if (!levels || levels->Floors().size() == _watchedFloors) return;
    // Old observers go first, or a floor still present would be watched twice.
    DisposeObservers();
    // Taken before subscribing, because the observers look their tile up in this copy.
    _board = GetVoxelFloorsData();
    _watchedFloors = levels->Floors().size();
    if (const DrawItGameManager* game = DrawItDependencies::GameManager(); game && game->CurrentLevel())
        _levelId = game->CurrentLevel()->Id;
    if (const DrawItDataPersistenceManager* persistence = DrawItDependencies::DataPersistenceManager(); persistence && _levelId)
        _file = persistence->HandlerOf(*_levelId);
    Ref<DrawItDataSaveManager> self(this);
    for (Floor* floor : levels->Floors()) {
        if (!floor) continue;
        // Copied into the observer, which then needs no access to the floor.
        const std::string id = floor->Id();
        _floorObservers.push_back(floor->IsUnlockedSubject().Subscribe([self, id](const bool& unlocked) {
            if (!self) return;
            // Looked up on each change rather than captured, since SaveFloor replaces the whole
            // board.
            FloorData* saved = self->_board.TryGetValue(id);
            // A notification that repeats the known state causes no write, nor does one for a tile
            // outside the copy.
            if (!saved || saved->IsUnlocked == unlocked) return;
            saved->IsUnlocked = unlocked;
            self->_tilePaid = true;
            // In the same commit as the colour the tile spends.
            if (unlocked && self->_levelId) DrawItPaidTiles::Add(*self->_levelId, id);
        }));
    }
}

void DrawItDataSaveManager::SaveFloor(const std::string& reason) {
    // Makes sure the file and picture id are set even if a save is asked for before the first
    // LateUpdate.
    WatchFloors();
    if (DrawItDependencies::LevelManager()) _board = GetVoxelFloorsData();
    Write(reason);
}

void DrawItDataSaveManager::Write(const std::string& reason) {
    // An empty board is never written, so it cannot replace the tiles already in the file.
    if (!_file || !_levelId || _board.empty()) return;
    DrawItPaidTiles::Save(*_file, *_levelId, _board);
    const auto filled = std::count_if(_board.begin(), _board.end(), [](const auto& tile) { return tile.second.IsUnlocked; });
    Report::Write("board", {{"id", std::string(DrawItLevelIdName(*_levelId))},
                            {"filled", filled},
                            {"total", _board.Count()},
                            {"reason", reason}});
}

void DrawItDataSaveManager::OnApplicationPause(bool paused) {
    const DrawItDataPersistenceManager* persistence = DrawItDependencies::DataPersistenceManager();
    // Resuming also calls this, with `paused` false, and needs no save.
    if (!paused || !persistence || !persistence->IsInitialized()) return;
    Debug::Log("Pause Save");
    SaveFloor("pause");
}

void DrawItDataSaveManager::OnApplicationQuit() {
    SaveFloor("quit");
    // Tells OnDestroy that the board has been handled, so quitting does not write it a second
    // time.
    _left = true;
}

// Leaving the scene (a back button, the add-colours reload) destroys it: what was filled since
// the last save is written from the kept copy.
void DrawItDataSaveManager::OnDestroy() {
    DisposeObservers();
    // Write rather than SaveFloor, which would query the level manager and its floors during
    // teardown.
    if (!_left) Write("leave");
    _left = true;
}

void DrawItDataSaveManager::DisposeObservers() {
    for (auto& observer : _floorObservers)
        if (observer) observer->Dispose();
    // Emptied so that the next WatchFloors starts with no disposed observers in the list.
    _floorObservers.clear();
}
