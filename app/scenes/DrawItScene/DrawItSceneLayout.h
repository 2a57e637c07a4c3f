#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

// The DrawIt scene's layout, in world units: the picture lies on the ground centred on the
// origin (X across, Z away from the camera), the cargo row stands on its own slab beyond the
// picture's far edge, and the character starts between the two.
struct DrawItSceneLayout {
    // Ground around the picture and the cargo row.
    static constexpr float FloorExtraXSpace = 3.0f;
    static constexpr float FloorExtraYSpace = 3.0f;
    static constexpr float FloorCargoSpace = 4.4f;
    static constexpr float CargoOffset = 3.0f;  // areas 2.3 wide: the character leaves one before it enters the next
    static constexpr glm::vec3 BorderSize{0.45f, 0.6f, 0.45f};

    // The play camera looks down on the character from behind at this offset.
    static constexpr glm::vec3 FollowOffset{0.0f, 17.0f, -11.0f};
    static constexpr float FollowFieldOfView = 50.0f;
    static constexpr float TopFieldOfView = 55.0f;
    static constexpr glm::vec3 TopCameraAnchor{0.0f, 0.0f, -5.5f};
    static constexpr float TopPitch = 74.0f;
    static constexpr float CameraBlendSeconds = 1.0f;

    // The counter floats this far above the character, and above the top of its stack.
    static constexpr float CounterHeight = 2.6f;
    static constexpr float CounterOverStack = 0.9f;
    static constexpr float HintRadius = 1.5f;  // arrows circle the character at this distance

    // Sorting orders: world pictures (marks, shapes, arrows) under world text; the screens.
    static constexpr int BoardPictureOrder = 0;
    static constexpr int BoardTextOrder = 1;
    static constexpr int InputScreenOrder = 0;
    static constexpr int GameScreenOrder = 10;
    static constexpr int ResultScreenOrder = 30;

    struct Palette {
        static constexpr Color sky{0.55f, 0.78f, 0.93f, 1.0f};
        static constexpr Color ground{0.42f, 0.64f, 0.36f, 1.0f};     // grass around the picture
        static constexpr Color cargoGround{0.86f, 0.76f, 0.56f, 1.0f};  // the sandy yard of the cargo row
        static constexpr Color border{0.55f, 0.37f, 0.24f, 1.0f};     // a wooden fence
        static constexpr Color tile{0.96f, 0.94f, 0.89f, 1.0f};
        static constexpr Color tileEdge{0.80f, 0.77f, 0.71f, 1.0f};
        static constexpr Color tileText{0.33f, 0.33f, 0.38f, 1.0f};
        static constexpr Color pad{0.93f, 0.91f, 0.86f, 1.0f};
    };
};
