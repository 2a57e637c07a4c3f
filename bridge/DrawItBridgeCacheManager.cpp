#include "bridge/DrawItBridgeCacheManager.h"

#include "engine/platform/PlayerPrefs.h"

bool DrawItBridgeCacheManager::GetDrawSceneAlreadySeen() { return PlayerPrefs::GetInt(DRAW_SCENE_ALREADY_SEEN_KEY, 0) > 0; }

void DrawItBridgeCacheManager::TurnOnDrawSceneAlreadySeen() { PlayerPrefs::SetInt(DRAW_SCENE_ALREADY_SEEN_KEY, 1); }

bool DrawItBridgeCacheManager::GetDrawGalleryButtonBalloonShow() {
    return PlayerPrefs::GetInt(DRAW_GALLERY_BUTTON_BALLOON_SHOW_KEY, 1) > 0;
}

void DrawItBridgeCacheManager::TurnOffDrawGalleryButtonBalloonShow() {
    PlayerPrefs::SetInt(DRAW_GALLERY_BUTTON_BALLOON_SHOW_KEY, 0);
}
