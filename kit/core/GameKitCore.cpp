/*
 * Adds one to a stored launch counter whenever the component starts, counting from 0 when nothing
 * is stored yet.
 */
#include "kit/core/GameKitCore.h"

#include "engine/platform/PlayerPrefs.h"

namespace TremoGameKit::Core {

int GameKitCore::GetAppLaunches() { return PlayerPrefs::GetInt(APP_LAUNCHES, 0); }

void GameKitCore::IncrementAppLaunches() {
    PlayerPrefs::SetInt(APP_LAUNCHES, GetAppLaunches() + 1);
    PlayerPrefs::Save();
}

void GameKitCore::Start() { IncrementAppLaunches(); }

}  // namespace TremoGameKit::Core
