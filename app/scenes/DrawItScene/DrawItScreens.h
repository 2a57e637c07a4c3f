#pragma once

class DrawItUI;
class Joystick;

struct DrawItScreens {
    DrawItUI* ui = nullptr;
    Joystick* joystick = nullptr;
};

// The DrawIt scene's screens: play (back button), the joystick's, the finished picture and the
// failure with its add-colours offer.
DrawItScreens BuildDrawItScreens();
