/*
 * Assembles the picture-building scene in code: it loads the settings, creates the managers, then
 * the level, character, cameras and screens, and finally hands the collected pointers to the
 * dependency hub. One glyph set, built from the bridge settings, is shared by the level's
 * templates and the character. The camera rig pairs two animator states with two virtual cameras,
 * so the state being played picks the view. Order matters here: the hub object is created ahead of
 * the services, but it can be filled only once its parts exist.
 */
#include "app/scenes/DrawItScene/DrawItScene.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "app/scenes/DrawItScene/DrawItCharacterRig.h"
#include "app/scenes/DrawItScene/DrawItSceneLayout.h"
#include "app/scenes/DrawItScene/DrawItScreens.h"
#include "app/templates/DrawItTemplates.h"
#include "bridge/DrawItBridgeSettings.h"
#include "drawit/DrawItCameraController.h"
#include "drawit/DrawItCameraTarget.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItDataSaveManager.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/DrawItPlayer.h"
#include "drawit/DrawItUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/rig/AnimatorCameraSelector.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "game/ads/AdsManager.h"
#include "game/device/GameSounds.h"
#include "game/flow/Services.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsAssets.h"

namespace {

using L = DrawItSceneLayout;

// The clip planes leave ample room for both views: the follow camera sits about 20 units from its
// target (17 up and 11 back) and the top one 30 above its anchor, well within 0.3 to 300.
LensSettings Perspective(float fieldOfView) {
    LensSettings lens;
    lens.fieldOfView = fieldOfView;
    lens.nearClipPlane = 0.3f;
    lens.farClipPlane = 300.0f;
    return lens;
}

// Group framing is off so that the field of view stays as passed in. The camera leaves here with
// no follow target and no angle; the caller has to set both.
VirtualCamera* BuildVirtualCamera(const char* name, Transform& parent, float fieldOfView) {
    auto* camera = GameObject::Create(name, &parent)->AddComponent<VirtualCamera>();
    camera->SetLens(Perspective(fieldOfView));
    camera->SetGroupFraming(false);
    return camera;
}

DrawItCameraController* BuildCameraRig(Transform& cameraTarget) {
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<Camera>();
    camera->backgroundColor = L::Palette::sky;
    camera->fieldOfView = L::FollowFieldOfView;
    camera->farClipPlane = 300.0f;
    main->AddComponent<CameraBrain>()->SetDefaultBlend(L::CameraBlendSeconds);

    GameObject* rig = GameObject::Create("CameraRig");
    // The animator serves as a switch between views. Its two state names are mapped to cameras
    // below, so a state added here also needs a Map call to get a view of its own.
    auto* animator = rig->AddComponent<Animator>();
    animator->AddState(DrawItCameraController::FollowState);
    animator->AddState(DrawItCameraController::TopState);

    VirtualCamera* follow = BuildVirtualCamera("CM Follow", rig->transform(), L::FollowFieldOfView);
    follow->SetFollow(&cameraTarget);
    // From 17 units up and 11 behind, atan2(17, 11) gives a downward pitch of about 57 degrees,
    // which puts the target in the middle of the view once the damping has settled. Deriving the
    // angle from the offset keeps the two in step when the offset is changed.
    follow->SetFollowOffset(L::FollowOffset);
    follow->SetDamping(0.25f);
    // A fixed angle: turning towards a target the damped camera trails would swing the board.
    follow->transform().SetEulerAngles({glm::degrees(std::atan2(L::FollowOffset.y, -L::FollowOffset.z)), 0.0f, 0.0f});
    // High over the board and tipped a little, so the finished picture reads as a raised model.
    GameObject* anchor = GameObject::Create("TopCameraAnchor", &rig->transform());
    anchor->transform().SetPosition(L::TopCameraAnchor);
    VirtualCamera* top = BuildVirtualCamera("CM Top", rig->transform(), L::TopFieldOfView);
    top->SetFollow(&anchor->transform());
    // From 30 units above z = -5.5, a pitch of 74 degrees meets the ground about 30 / tan 74 = 8.6
    // units further on, near z = 3.1.
    top->SetFollowOffset({0.0f, 30.0f, 0.0f});
    top->transform().SetEulerAngles({L::TopPitch, 0.0f, 0.0f});

    auto* selector = rig->AddComponent<AnimatorCameraSelector>();
    selector->SetAnimator(animator);
    selector->Map(DrawItCameraController::FollowState, follow);
    selector->Map(DrawItCameraController::TopState, top);

    auto* controller = GameObject::Create("DrawItCameraController")->AddComponent<DrawItCameraController>();
    // The controller shares this animator with the selector, so a state played on it changes the
    // camera without either component holding the other.
    controller->SetParts(animator, top);
    return controller;
}

DrawItLevelManager* BuildLevelManager(const std::shared_ptr<const DrawItGlyphs>& glyphs) {
    // An empty object whose transform is passed to the manager below, so it has to be created
    // first.
    GameObject* cargoArea = GameObject::Create("CargoArea");
    auto* manager = GameObject::Create("DrawItLevelManager")->AddComponent<DrawItLevelManager>();
    manager->SetParts({.floor = DrawItTemplates::FloorTile(glyphs),
                       .cargo = DrawItTemplates::CargoArea(glyphs),
                       .floorTemplate = DrawItTemplates::GroundSlab(L::Palette::ground),
                       .borderTemplate = DrawItTemplates::BorderPiece(L::Palette::border),
                       .cargoArea = &cargoArea->transform(),
                       .floorExtraXSpace = L::FloorExtraXSpace,
                       .floorExtraYSpace = L::FloorExtraYSpace,
                       .floorCargoSpace = L::FloorCargoSpace,
                       .cargoOffset = L::CargoOffset});
    return manager;
}

}  // namespace

void BuildDrawItScene(Scene& /*scene*/) {
    GameSounds::PlayMusic(GameSounds::MusicDrawIt);
    auto gameSettings = SettingsAssets::Load<GameSettings>("GameSettings");
    auto debugSettings = SettingsAssets::Load<DebugSettings>("DebugSettings");
    auto drawItSettings = SettingsAssets::Load<DrawItGameSettings>("DrawItGameSettings");
    auto bridgeSettings = SettingsAssets::Load<DrawItBridgeSettings>("DrawItBridgeSettings");
    // Without the asset, default-constructed settings stand in, because BuildGlyphs is given the
    // dereferenced pointer below.
    if (!bridgeSettings) bridgeSettings = std::make_shared<const DrawItBridgeSettings>();

    // The hub first: the ad policy reads the game settings through it when it wakes.
    auto* dependencies = GameObject::Create("DrawItDependencies")->AddComponent<DrawItDependencies>();
    GameObject::Create("Services")
        ->AddComponent<Services>(gameSettings, SettingsAssets::Load<LevelSettings>("LevelSettings"), debugSettings);
    // Run-wide; a copy made by the melting scene is already there and this one dies.
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    auto* game = GameObject::Create("DrawItGameManager")->AddComponent<DrawItGameManager>(bridgeSettings);
    auto* persistence = GameObject::Create("DrawItDataPersistenceManager")->AddComponent<DrawItDataPersistenceManager>(drawItSettings);
    GameObject::Create("DrawItDataSaveManager")->AddComponent<DrawItDataSaveManager>();

    const auto glyphs = DrawItTemplates::BuildGlyphs(*bridgeSettings);
    DrawItLevelManager* levelManager = BuildLevelManager(glyphs);
    DrawItPlayer* player = BuildDrawItCharacterRig(glyphs);
    // The follow camera tracks this separate object and not the player itself, so the framing can
    // differ from the character's own position.
    GameObject* cameraTarget = GameObject::Create("DrawItCameraTarget");
    cameraTarget->AddComponent<DrawItCameraTarget>();
    BuildCameraRig(cameraTarget->transform());
    const DrawItScreens screens = BuildDrawItScreens();

    // The hub is filled last because these pointers come from the builders above. Code that runs
    // while the scene is still being built can't count on finding them there.
    dependencies->SetParts({.gameManager = game,
                            .levelManager = levelManager,
                            .dataPersistenceManager = persistence,
                            .player = player,
                            .joystick = screens.joystick,
                            .drawItGameSettings = drawItSettings,
                            .drawItBridgeSettings = bridgeSettings,
                            .gameSettings = gameSettings,
                            .debugSettings = debugSettings});
}
