#pragma once

#include "bridge/NormalizedColorType.h"
#include "kit/core/ISubject.h"

// The colour bridge's part of the progress store: the gathered quantity of each colour and two
// flags of the bridge's screens. The store does not bound the quantities; their writers do.
class DrawItBridgeCacheManager {
public:
    static constexpr const char* COLOR_QUANTITY_KEY = "COLOR_QUANTITY";
    static constexpr const char* DRAW_SCENE_ALREADY_SEEN_KEY = "DRAW_SCENE_ALREADY_SEEN";
    static constexpr const char* DRAW_GALLERY_BUTTON_BALLOON_SHOW_KEY = "DRAW_GALLERY_BUTTON_BALLOON_SHOW";

    static int GetColorQuantity(NormalizedColorType colorType);
    // Each write is followed by the colour on ColorChangedSubject.
    static void IncreaseColorQuantity(NormalizedColorType colorType, int increment);
    static void DecreaseColorQuantity(NormalizedColorType colorType, int decrement);
    static void ResetColorQuantity(NormalizedColorType colorType);

    static bool GetDrawSceneAlreadySeen();
    static void TurnOnDrawSceneAlreadySeen();
    static bool GetDrawGalleryButtonBalloonShow();
    static void TurnOffDrawGalleryButtonBalloonShow();

    static TremoGameKit::Core::ISubject<NormalizedColorType>& ColorChangedSubject();

private:
    static void WriteColorQuantity(NormalizedColorType colorType, int quantity);
};
