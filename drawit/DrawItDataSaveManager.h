#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItLevelId.h"
#include "engine/core/Component.h"
#include "kit/core/Observer.h"

// Decides when the DrawIt scene writes its board: every AutoSaveSeconds, when the app is paused,
// after each paid tile (once a frame at most), when the scene is left and when the game quits.
// It keeps its own copy of the board, so that a save on the way out reads no tile that may
// already be gone.
class DrawItDataSaveManager : public Component {
public:
    void Save() { SaveFloor("save"); }
    void SaveFloor(const std::string& reason = "auto");
    DrawItDataPersistenceManager::Board GetVoxelFloorsData() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool _autoSave = false;
    float _autoSaveSeconds = 10.0f;
    float _untilAutoSave = 0.0f;
    std::optional<DrawItLevelId> _levelId;
    // A copy: on the way out the persistence manager may be gone before this component.
    std::optional<FileDataHandler> _file;
    DrawItDataPersistenceManager::Board _board;
    std::size_t _watchedFloors = 0;
    bool _tilePaid = false;
    bool _left = false;
    std::vector<std::shared_ptr<TremoGameKit::Core::Observer<bool>>> _floorObservers;

    void WatchFloors();
    void Write(const std::string& reason);
    void DisposeObservers();
};
