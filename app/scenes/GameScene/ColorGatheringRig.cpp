/*
 * Sets up the row of colour containers at the top of the melting scene, along with a camera that
 * draws it in its own strip. The bridge settings are loaded once, and the same object decides how
 * long the row is, feeds the container template and goes to the converter. The root object marks
 * where the first container stands, and the converter receives its transform together with the
 * resource converter passed in by the caller. The caller gets the new converter back.
 */
#include "app/scenes/GameScene/ColorGatheringRig.h"

#include <algorithm>

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/ColorContainerTemplate.h"
#include "app/templates/PlayLayers.h"
#include "bridge/DrawItBridgeResourceConverter.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/settings/SettingsAssets.h"
#include "game/ui/PlayViewCamera.h"

namespace {

using L = GameSceneLayout;

// Draws only the containers' layer, over the play view, in a strip under the top bar.
void StripCamera() {
    GameObject* object = GameObject::Create("ColorContainersCamera");
    object->transform().SetPosition({L::ColorContainersCentre.x, L::ColorContainersCentre.y + L::ColorStripCentreY, -10.0f});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = L::ColorStripHalfHeight;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 100.0f;
    camera->rect = Rect(0.0f, L::ColorStripBottom, 1.0f, L::ColorStripHeight);
    camera->depth = 1.0f;
    // Clearing depth alone keeps the colours the play view has already drawn, so the strip lies
    // over the picture instead of blanking it.
    camera->clearFlags = CameraClearFlags::Depth;
    camera->cullingMask = (1u << PlayLayers::ColorContainer) | (1u << PlayLayers::ColorDrop);
    object->AddComponent<PlayViewCamera>();
}

}  // namespace

DrawItBridgeResourceConverter* BuildColorGatheringRig(ResourceConverter* resourceConverter) {
    auto settings = SettingsAssets::Load<DrawItBridgeSettings>("DrawItBridgeSettings");
    if (!settings) settings = std::make_shared<const DrawItBridgeSettings>();
    StripCamera();
    // The row is centred: the first container stands half the row's length left of the centre.
    const auto count = static_cast<float>(settings->AvailableNormalizedColors().size());
    // Five containers 2 units apart make a row 8 long, so the root goes 4 left of the centre. With
    // no colours the clamp gives 0 rather than minus one spacing.
    const float rowLength = std::max(0.0f, count - 1.0f) * settings->DistanceBetweenColorContainers();
    GameObject* root = GameObject::Create("ColorContainers");
    root->SetLayer(PlayLayers::ColorContainer);
    root->transform().SetPosition(glm::vec3(L::ColorContainersCentre - glm::vec2(rowLength * 0.5f, 0.0f), 0.0f));

    auto* converter = GameObject::Create("DrawItBridgeResourceConverter")->AddComponent<DrawItBridgeResourceConverter>();
    converter->SetParts({.containersRootTransform = &root->transform(),
                         .colorContainerTemplate = ColorContainerTemplate(settings),
                         .settings = settings,
                         .resourceConverter = resourceConverter});
    return converter;
}
