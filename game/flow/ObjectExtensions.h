#pragma once

class AchievementManager;
class CameraController;
class DebugSettings;
class DrawItDataPersistenceManager;
class GameManager;
class GameSettings;
class InputManager;
class LevelSettings;

// The melting scene's lookups: `ObjectExtensions::GameSettings(this)` reads the current Services
// hub (the caller is ignored) and never caches. A manager the scene lacks is nullptr; settings
// are always there (the creation defaults, with an error, if the scene has no hub).
class ObjectExtensions {
public:
    static const ::GameSettings& GameSettings(const void* caller);
    static const ::LevelSettings& LevelSettings(const void* caller);
    static const ::DebugSettings& DebugSettings(const void* caller);
    static ::GameManager* GameManager(const void* caller);
    static ::InputManager* InputManager(const void* caller);
    static ::CameraController* CameraController(const void* caller);
    static ::AchievementManager* AchievementManager(const void* caller);
    static ::DrawItDataPersistenceManager* DrawItDataPersistenceManager(const void* caller);
};
