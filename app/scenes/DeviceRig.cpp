/*
 * Creates the device-related objects for the boot scene and for playable scenes. Both builders
 * register the settings kinds before loading any settings asset, then hand the loaded assets to
 * the manager components; the one for playable scenes also lays out the frame-rate text on a
 * screen of its own.
 */
#include "app/scenes/DeviceRig.h"

#include "app/scenes/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/device/FPSDisplayer.h"
#include "game/device/GameQualityManager.h"
#include "game/device/GameQualityProfile.h"
#include "game/device/HapticManager.h"
#include "game/device/PerformanceManager.h"
#include "game/device/PerformanceSettings.h"
#include "game/settings/SettingsAssets.h"

namespace {

// Called by both builders, so neither depends on the other having run; registering a kind again
// must stay harmless.
void RegisterKinds() {
    SettingsAssets::RegisterKind<PerformanceSettings>();
    SettingsAssets::RegisterKind<GameQualityProfile>();
}

}  // namespace

void BuildDeviceServices() {
    RegisterKinds();
    GameObject::Create("HapticManager")->AddComponent<HapticManager>();
    GameObject::Create("PerformanceManager")
        ->AddComponent<PerformanceManager>(SettingsAssets::Load<PerformanceSettings>("PerformanceSettings"));
}

void BuildDeviceRig(int fpsScreenOrder) {
    RegisterKinds();
    // The medium profile goes first and the low one second; both have the same type, so the
    // compiler would not notice a swap.
    GameObject::Create("GameQualityManager")
        ->AddComponent<GameQualityManager>(SettingsAssets::Load<GameQualityProfile>("MediumQualityProfile"),
                                           SettingsAssets::Load<GameQualityProfile>("LowQualityProfile"));
    Canvas* screen = ScreenWidgets::MakeScreen("FPS", fpsScreenOrder);
    RectTransform* corner = ScreenWidgets::Place("FPSText", screen->transform(), {0.0f, 1.0f}, {200, 70}, {40, -330});
    ScreenWidgets::AddText(*corner, "", 48.0f, Color::white(), TextAnchor::UpperLeft)->SetShadow({0, 0, 0, 0.6f}, {0, -3});
    corner->gameObject().AddComponent<FPSDisplayer>();
}
