#pragma once

#include <glm/vec2.hpp>

class Scene;

// The melting scene's layout in world units, for a portrait screen: the picture fills a box at
// the top, the arm rises from a base at the bottom, and the space between the picture's bottom
// and the screen's bottom edge (about y = -9.6) is where drops fall and are caught.
struct GameSceneLayout {
    static constexpr float PictureWidth = 8.0f;   // box centred on x = 0
    static constexpr float PictureHeight = 8.0f;
    static constexpr float PictureBottom = 0.0f;
    static constexpr glm::vec2 ArmBase{0.0f, -8.5f};
    static constexpr float ConverterMouth = -5.0f;
    static constexpr float ScreenBottom = -9.6f;
    // The colour containers stand far off to the side, where nothing else is, and a camera of
    // their own shows them in a strip of the screen just under the top bar.
    static constexpr glm::vec2 ColorContainersCentre{100.0f, 0.0f};
    static constexpr float ColorStripBottom = 0.735f;  // viewport fractions, from the bottom
    static constexpr float ColorStripHeight = 0.095f;
    static constexpr float ColorStripHalfHeight = 0.85f;  // world units the strip shows above and below
    static constexpr float ColorStripCentreY = 0.15f;  // above the containers' centre
};

// The melting mode: one attempt at one level, rebuilt at every reload.
void BuildGameScene(Scene& scene);
