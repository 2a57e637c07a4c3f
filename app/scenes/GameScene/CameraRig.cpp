/*
 * Builds the melting scene's cameras: one real camera with a CameraBrain, and three virtual ones
 * for the picture, the weapon in the menu and the weapon in play. An animator state chooses among
 * them through the selector, and the CameraController receives that same animator. The two weapon
 * cameras follow target groups that start empty here and are passed to the controller. All three
 * are confined by the same picture bounds, each within the screen area that suits its view.
 */
#include "app/scenes/GameScene/CameraRig.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "app/templates/PlayLayers.h"
#include "engine/render/Camera.h"
#include "engine/rig/AnimatorCameraSelector.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCamera.h"
#include "game/play/CameraController.h"

namespace {

constexpr float kCameraDistance = 20.0f;
const Color kBackground{0.13f, 0.12f, 0.2f, 1.0f};

// The size is half the height of the view, so a size of 8 shows 16 world units from top to bottom.
LensSettings Orthographic(float size) {
    LensSettings lens;
    lens.orthographic = true;
    lens.orthographicSize = size;
    lens.nearClipPlane = 0.1f;
    lens.farClipPlane = 100.0f;
    return lens;
}

void BuildMainCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = kBackground;
    // The colour containers stand far off, seen by their strip's own camera only.
    camera->cullingMask = ~((1u << PlayLayers::ColorContainer) | (1u << PlayLayers::ColorDrop));
    object->AddComponent<CameraBrain>()->SetDefaultBlend(0.8f);
}

VirtualCamera* BuildVirtualCamera(const char* name, Transform* parent, float size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->SetLens(Orthographic(size));
    // The offset takes effect only with a follow target. The picture camera is given none, so it
    // has to be placed by hand at the same distance.
    camera->SetFollowOffset({0.0f, 0.0f, -kCameraDistance});
    return camera;
}

// Follows a target group at a fixed zoom: the weapon may wander within a dead zone before the
// camera moves, and the camera never moves so far that the picture leaves its part of the screen.
VirtualCamera* BuildGroupCamera(const char* name, Transform* parent, TargetGroup& group, float size,
                                glm::vec2 deadZone, float damping, Rect picture, Rect area) {
    VirtualCamera* camera = BuildVirtualCamera(name, parent, size);
    camera->SetFollow(&group.transform());
    camera->SetGroupFraming(false);
    camera->SetDeadZone(deadZone);
    camera->SetDamping(damping);
    camera->SetConfiner(picture, area);
    return camera;
}

TargetGroup* BuildTargetGroup(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<TargetGroup>();
}

// These names must be the ones the selector maps and the controller plays. The first has no camera
// mapped to it.
Animator* BuildRigAnimator(GameObject& rig) {
    auto* animator = rig.AddComponent<Animator>();
    // Loading shows the picture camera without any state of the controller's having played.
    animator->AddState("Entry");
    animator->AddState(CameraController::FocusOnTargetState);
    animator->AddState(CameraController::FocusOnWeaponState);
    animator->AddState(CameraController::FollowState);
    return animator;
}

}  // namespace

CameraController* BuildCameraRig(const CameraRigShape& shape) {
    BuildMainCamera();
    GameObject* rig = GameObject::Create("CameraRig");
    Transform* rigTransform = &rig->transform();
    Animator* animator = BuildRigAnimator(*rig);
    TargetGroup* menuGroup = BuildTargetGroup("MenuTargetGroup", rigTransform);
    TargetGroup* followGroup = BuildTargetGroup("FollowTargetGroup", rigTransform);

    using F = CameraRigFraming;
    VirtualCamera* onTarget = BuildVirtualCamera("CM FocusOnTarget", rigTransform, F::MenuSize);
    onTarget->transform().SetPosition(shape.pictureCentre + glm::vec3(0.0f, 0.0f, -kCameraDistance));
    onTarget->SetConfiner(shape.pictureBounds, F::MenuArea);
    // Until a mapped state has played, the selector has no camera to pick, so this priority is
    // what puts the picture's camera in front.
    onTarget->SetPriority(11);
    // Without damping the menu camera keeps up at once when the weapon leaves its 3 by 3 dead
    // zone. The play camera below has a smaller zone but eases after the weapon.
    VirtualCamera* onWeapon = BuildGroupCamera("CM FocusOnWeapon", rigTransform, *menuGroup, F::MenuSize,
                                               {3.0f, 3.0f}, 0.0f, shape.pictureBounds, F::MenuArea);
    VirtualCamera* follow = BuildGroupCamera("CM Follow", rigTransform, *followGroup, F::PlaySize, {1.5f, 2.0f},
                                             0.35f, shape.pictureBounds, F::PlayArea);

    auto* selector = rig->AddComponent<AnimatorCameraSelector>();
    selector->SetAnimator(animator);
    selector->Map(CameraController::FocusOnTargetState, onTarget);
    selector->Map(CameraController::FocusOnWeaponState, onWeapon);
    selector->Map(CameraController::FollowState, follow);

    // A child of the rig, so it lives as long as the rig does. Its place comes from the caller,
    // who knows the picture's real size.
    GameObject* spawnPoint = GameObject::Create("VictoryEffectSpawnPoint", rigTransform);
    spawnPoint->transform().SetPosition(shape.victorySpawnPoint);

    auto* controller = GameObject::Create("CameraController")->AddComponent<CameraController>();
    // The controller gets the groups while they are still empty; no member is added to them in
    // this function.
    controller->SetParts({.victoryEffectSpawnPoint = &spawnPoint->transform(),
                          .cameraRigAnimator = animator,
                          .menuTargetGroup = menuGroup,
                          .followTargetGroup = followGroup});
    return controller;
}
