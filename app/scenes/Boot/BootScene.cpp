/*
 * Builds the boot scene's objects: the input event system, the kit and outside services, the
 * device services, then sound and user settings. The launcher is created last, and its Start moves
 * on to the first scene.
 */
#include "app/scenes/Boot/BootScene.h"

#include "app/scenes/DeviceRig.h"
#include "app/scenes/Boot/SceneLauncher.h"
#include "app/templates/OfflinePopupTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/device/GameSounds.h"
#include "game/device/SingleEventSystem.h"
#include "game/device/UserSettings.h"
#include "kit/core/GameKitCore.h"
#include "kit/services/AppTrackingTrasparencyKit.h"
#include "kit/services/FacebookKit.h"
#include "kit/services/FirebaseKit.h"
#include "kit/services/MessagingKit.h"
#include "kit/services/OfflineKit.h"

namespace {

// Makes a named object with one component built from the given arguments, and returns that
// component for further wiring.
template <class T, class... Args>
T* CreateWith(const char* name, Args&&... args) {
    return GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

// Without an ads manager the answer is no, so ads count as wanted.
bool AdsSuppressed() {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->NoAdsEnabled();
}

// The outside services: the back end first, since analytics and messaging wait for it.
void BuildKitServices() {
    using namespace TremoGameKit;
    CreateWith<Firebase::FirebaseKit>("FirebaseKit");
    CreateWith<Firebase::MessagingKit>("MessagingKit");
    CreateWith<AppTrackingTrasparency::AppTrackingTrasparencyKit>("AppTrackingTrasparencyKit");
    CreateWith<Facebook::FacebookKit>("FacebookKit");
    CreateWith<GameAnalyticsManager>("GameAnalyticsManager");
    // The function itself is passed, not its result, so the answer can be asked for later and
    // reflect the ads manager of that moment.
    CreateWith<Offline::OfflineKit>("OfflineKit", OfflinePopupTemplate(), true, &AdsSuppressed);
}

}  // namespace

// The run-wide singletons live here; they survive every later scene load.
void BuildBootScene(Scene& /*scene*/, const std::string& firstScene) {
    SingleEventSystem::Init();
    DontDestroyOnLoad(&CreateWith<EventSystem>("EventSystem")->gameObject());  // the only one, for every scene
    CreateWith<TremoGameKit::Core::GameKitCore>("GameKitCore");
    BuildKitServices();
    BuildDeviceServices();
    GameSounds::Configure();
    UserSettings::Apply();
    CreateWith<SceneLauncher>("SceneLauncher", firstScene);
}
