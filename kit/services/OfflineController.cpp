/*
 * Puts the popup's canvas one step above the highest sorting order found, at start and again after
 * each scene load, until the component is destroyed. Without a canvas, Start logs an error and
 * does not listen for loads.
 */
#include "kit/services/OfflineController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"  // Canvas.h needs it complete
#include "engine/ui/Canvas.h"
#include "kit/core/UIExtensions.h"

namespace TremoGameKit::Offline {

void OfflineController::Start() {
    if (!GetComponent<Canvas>()) {
        Debug::LogError("OfflineController - Missing Canvas on the offline popup!");
        return;
    }
    RaiseAboveEverything();
    _sceneLoadedListener = SceneManager::Get().sceneLoaded.Add([this](Scene&) { RaiseAboveEverything(); });
}

void OfflineController::OnDestroy() {
    // With no current engine there is no event left to leave.
    if (Engine* engine = Engine::Current()) engine->scenes().sceneLoaded.Remove(_sceneLoadedListener);
}

void OfflineController::RaiseAboveEverything() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetSortingOrder(-1'000'000);  // its own order must not count
    // With the highest other canvas at 7 this gives 8. Had it stayed at 8 for the next search, it
    // could have counted itself and climbed to 9.
    canvas->SetSortingOrder(Extensions::UIExtensions::GetLargerSortOrderInScene(*this) + 1);
}

}  // namespace TremoGameKit::Offline
