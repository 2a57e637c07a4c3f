#pragma once

// The colour bridge's part of the progress store.
//
// The colour quantities arrive with the colour model; the two screen flags are here.
class DrawItBridgeCacheManager {
public:
    static constexpr const char* COLOR_QUANTITY_KEY = "COLOR_QUANTITY";
    static constexpr const char* DRAW_SCENE_ALREADY_SEEN_KEY = "DRAW_SCENE_ALREADY_SEEN";
    static constexpr const char* DRAW_GALLERY_BUTTON_BALLOON_SHOW_KEY = "DRAW_GALLERY_BUTTON_BALLOON_SHOW";

    static bool GetDrawSceneAlreadySeen();
    static void TurnOnDrawSceneAlreadySeen();
    static bool GetDrawGalleryButtonBalloonShow();
    static void TurnOffDrawGalleryButtonBalloonShow();
};
