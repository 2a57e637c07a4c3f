#pragma once

class Transform;

// The melting scene's ways into DrawIt: the gallery of pictures (built inactive), the menu's
// gallery button, and the DrawIt panel of the end screens.
class GalleryScreens {
public:
    // The gallery itself, on a screen of its own above the menu.
    static void BuildGallery();
    static void AddGalleryButton(Transform& menu);
    // The panel under an end screen's buttons, its middle `y` units below the screen's centre.
    static void AddDrawItPanel(Transform& screen, float y);
    // A round button that opens the gallery, for the skin-progress end screen.
    static void AddGalleryOpener(Transform& screen, float y);
};
