#pragma once

#include <glm/vec2.hpp>

#include "game/play/FluidGrain.h"

class GameSettings;
class LevelData;

// Where the level's picture sits: scaled to fit the picture box of the layout, centred in it.
struct PicturePlacement {
    glm::vec2 origin{0.0f};  // world position of the picture's bottom-left corner
    float scale = 1.0f;      // world units per local unit of the generators
    glm::vec2 size{0.0f};    // world size of the picture
    float cellSize = 0.0f;   // world size of one main pixel
    FluidGrain fluid;        // its drops: a cell across, or several cells' worth when cells are small
};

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

    // The world's sorting orders, back to front.
    struct Order {
        // The scenery, far from the camera in z too, then the picture's own backdrop.
        static constexpr int Sky = -16;
        static constexpr int Glow = -15;
        static constexpr int Stars = -14;
        static constexpr int FarHills = -13;
        static constexpr int NearHills = -12;
        static constexpr int Backdrop = -10;
        static constexpr int Picture = 0;
        static constexpr int HardPicture = 1;
        static constexpr int Bomb = 2;  // just in front of the picture
        static constexpr int Fluid = 5;  // in front of the picture, behind the arm
        static constexpr int Converter = 7;
        static constexpr int Sign = 8;
        static constexpr int SignText = 9;
        static constexpr int Arm = 10;
        static constexpr int Joint = 11;
        static constexpr int ArmBase = 12;
        static constexpr int Wheel = 19;
        static constexpr int Weapon = 20;
        static constexpr int Flame = 25;  // and every burst
        static constexpr int StrongFlame = 26;
        static constexpr int Coin = 30;
        // Within the colour containers' own camera.
        static constexpr int ColorDrop = 0;
        static constexpr int ColorJar = 1;  // light glass behind the fill, so the fill keeps its colour
        static constexpr int ColorFill = 2;
        static constexpr int ColorGlyph = 3;
    };

    // The screens' sorting orders, back to front.
    struct Screen {
        static constexpr int Input = 0;  // the joystick's, under every other screen
        static constexpr int BombPointer = 9;
        static constexpr int Game = 10;
        static constexpr int Progress = 11;
        static constexpr int Fuel = 12;
        static constexpr int Coins = 13;
        static constexpr int Menu = 20;
        static constexpr int ContentError = 20;
        static constexpr int Result = 30;  // level completed, failed, restarted
        static constexpr int RestartQuestion = 35;  // over play, below pause
        static constexpr int Loading = 40;
        static constexpr int Gallery = 40;
        static constexpr int VideoNotReady = 45;
        static constexpr int Pause = 50;
        static constexpr int SkinUnlocked = 50;
        static constexpr int Settings = 55;
        static constexpr int Fps = 90;  // above the play screens, below popups; under the gear
    };

    static PicturePlacement PlacePicture(const LevelData* level, const GameSettings& settings);
};
