/*
 * Drives the rumble motors of the first open controller that has them. No controller is
 * remembered: each request looks one up again, so an unplugged one is never used through a stale
 * pointer.
 */
#include "engine/platform/RumbleDevice.h"

#include <algorithm>
#include <cstdint>

#include <SDL.h>

namespace {

// The window's event pump opens every controller that connects; this only looks them up, so a
// controller plugged in mid-run is found on the next request.
class SdlControllerRumble final : public RumbleDevice {
public:
    bool CanRumble() const override { return Find() != nullptr; }

    bool Rumble(float low, float high, float seconds) override {
        SDL_GameController* controller = Find();
        if (!controller) return false;
        // Negative times count as zero, and the half rounds to the nearest millisecond: 0.0126 s
        // gives 13.
        const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f + 0.5f);
        return SDL_GameControllerRumble(controller, Motor(low), Motor(high), ms) == 0;
    }

    void StopRumble() override {
        if (SDL_GameController* controller = Find()) SDL_GameControllerRumble(controller, 0, 0, 0);
    }

private:
    // Maps 0..1 to SDL's 16-bit range after clamping, so 0.5 gives 32767 and 2.0 gives 65535.
    static Uint16 Motor(float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); }

    static SDL_GameController* Find() {
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            // The lookup by instance id gives only controllers already opened elsewhere. The
            // pointer is borrowed and must not be closed here.
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (controller && SDL_GameControllerHasRumble(controller)) return controller;
        }
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<RumbleDevice> RumbleDevice::Controller() { return std::make_unique<SdlControllerRumble>(); }
