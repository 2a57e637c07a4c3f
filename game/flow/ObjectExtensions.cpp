/*
 * Gives any component the scene's shared settings and managers through the Services hub; the
 * object passed in is not used. Settings come back as references and fall back to defaults, while
 * managers come back as pointers that are null without a hub, so callers must check them.
 */
#include "game/flow/ObjectExtensions.h"

#include "engine/core/Debug.h"
#include "game/flow/Services.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

namespace {

// A lookup without a hub is a wiring mistake; play goes on with the creation defaults.
template <class T>
const T& OrDefaults(const T* settings, const char* what) {
    if (settings) return *settings;
    // Each settings type has its own copy, built at the first failed lookup and kept until the
    // program ends, so the returned reference stays valid.
    static const T defaults;
    // Also one per type, so missing GameSettings and missing LevelSettings are each logged once
    // and not at every lookup.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Debug::LogError(std::string("no ") + what + " in the scene's Services hub; using its creation defaults");
    }
    return defaults;
}

// Asked afresh on every call and not stored, so no pointer to an earlier scene's hub is kept here.
Services* Hub() { return Services::Instance(); }

}  // namespace

const ::GameSettings& ObjectExtensions::GameSettings(const void*) {
    // A missing hub and a hub without these settings both yield null, and so both end in the
    // defaults.
    return OrDefaults(Hub() ? Hub()->GameSettings() : nullptr, "GameSettings");
}

const ::LevelSettings& ObjectExtensions::LevelSettings(const void*) {
    return OrDefaults(Hub() ? Hub()->LevelSettings() : nullptr, "LevelSettings");
}

const ::DebugSettings& ObjectExtensions::DebugSettings(const void*) {
    return OrDefaults(Hub() ? Hub()->DebugSettings() : nullptr, "DebugSettings");
}

::GameManager* ObjectExtensions::GameManager(const void*) { return Hub() ? Hub()->GameManager() : nullptr; }

::InputManager* ObjectExtensions::InputManager(const void*) { return Hub() ? Hub()->InputManager() : nullptr; }

::CameraController* ObjectExtensions::CameraController(const void*) { return Hub() ? Hub()->CameraController() : nullptr; }

::AchievementManager* ObjectExtensions::AchievementManager(const void*) {
    return Hub() ? Hub()->AchievementManager() : nullptr;
}

::DrawItDataPersistenceManager* ObjectExtensions::DrawItDataPersistenceManager(const void*) {
    return Hub() ? Hub()->DrawItDataPersistenceManager() : nullptr;
}
