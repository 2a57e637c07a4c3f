#include "app/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/play/BombGenerator.h"
#include "game/play/CameraController.h"
#include "game/play/InputManager.h"
#include "game/play/MainTargetGenerator.h"
#include "game/play/Player.h"
#include "game/play/PlayerTarget.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsAssets.h"
#include "game/ui/AchievementManager.h"

namespace {

template <class T, class... Args>
T* CreateWith(const char* name, Args&&... args) {
    return GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

void BuildGameScene(Scene& /*scene*/) {
    auto gameSettings = SettingsAssets::Load<GameSettings>("GameSettings");
    auto levelSettings = SettingsAssets::Load<LevelSettings>("LevelSettings");
    auto debugSettings = SettingsAssets::Load<DebugSettings>("DebugSettings");

    // Objects wake in creation order: the hub first, since every lookup goes through it.
    CreateWith<Services>("Services", gameSettings, levelSettings, debugSettings);
    CreateWith<GameManager>("GameManager", gameSettings);
    // Run-wide; wakes here because it reads the game settings at wake-up. Later copies die.
    CreateWith<AdsManager>("AdsManager");
    CreateWith<InputManager>("InputManager");
    CreateWith<Player>("Player");
    CreateWith<PlayerTarget>("PlayerTarget");
    CreateWith<CameraController>("CameraController");
    CreateWith<AchievementManager>("AchievementManager");
    CreateWith<MainTargetGenerator>("MainTargetGenerator");
    CreateWith<BombGenerator>("BombGenerator");
}
