/*
 * Assembles the melting scene. Settings are loaded and templates registered first, then the shown
 * level is turned into a picture placement, from which the physics scale, victory point, converter
 * and bombs take their measures. After that the objects are created in a fixed order, because each
 * wakes as it is made and may look up those before it.
 */
#include "app/scenes/GameScene.h"

#include "app/scenes/BombRig.h"
#include "app/scenes/CameraRig.h"
#include "app/scenes/DeviceRig.h"
#include "app/scenes/ConverterRig.h"
#include "app/scenes/GameScreens.h"
#include "app/scenes/PictureRig.h"
#include "app/scenes/PlayerRig.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/PlayLayers.h"
#include "app/templates/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/play/BombGenerator.h"
#include "game/play/InputManager.h"
#include "game/play/Tags.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsAssets.h"
#include "game/ui/AchievementManager.h"

namespace {

// The size in metres that Box2D is given for one picture cell, whatever the cell measures in world
// units.
constexpr float kDropSizeInBox2D = 0.25f;

// Arguments are forwarded as they come, so a named shared_ptr is passed as an lvalue and stays
// usable; gameSettings goes on to further objects after Services has taken it.
template <class T, class... Args>
T* CreateWith(const char* name, Args&&... args) {
    return GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

// Nothing is returned, so the tag is what other code has to find the joystick by.
void BuildJoystick() {
    GameObject* object = GameObject::Create("Joystick");
    object->SetTag(Tags::JOYSTICK);
    object->AddComponent<Joystick>()->SetHandleRange(110.0f);
}

void RegisterTemplates() {
    PlayLayers::Define();
    // The weapons get a layer mask, not a layer index: a single bit, so that layer 3, for
    // instance, would give 8.
    WeaponTemplates::Register(1u << PlayLayers::Target);
    EffectTemplates::Register();
}

}  // namespace

void BuildGameScene(Scene& scene) {
    auto gameSettings = SettingsAssets::Load<GameSettings>("GameSettings");
    auto levelSettings = SettingsAssets::Load<LevelSettings>("LevelSettings");
    auto debugSettings = SettingsAssets::Load<DebugSettings>("DebugSettings");
    RegisterTemplates();
    // The level and debug settings are dereferenced here and the game settings on the next line,
    // so all three must have loaded.
    const auto level = LevelShownBy(*levelSettings, *debugSettings);
    const PicturePlacement picture = PlacePicture(level.get(), *gameSettings);
    // A drop is a cell across: whatever the picture's size, Box2D sees drops as large as a
    // 64-pixel picture's (a quarter metre), where its padding pairs each with few neighbours.
    scene.System<Physics2DWorld>().SetUnits(Box2DUnits::ForBodiesOf(picture.cellSize, kDropSizeInBox2D));

    // Objects wake in creation order: the hub first, since every lookup goes through it.
    CreateWith<Services>("Services", gameSettings, levelSettings, debugSettings);
    CreateWith<GameManager>("GameManager", gameSettings);
    // Run-wide; wakes here because it reads the game settings at wake-up. Later copies die.
    CreateWith<AdsManager>("AdsManager");
    CreateWith<InputManager>("InputManager");
    BuildJoystick();
    BuildPlayerRig();
    // The middle between the screen's bottom and a line one unit above the picture's box. With a
    // box from 0 to 10 and a screen bottom of -9, that is (0 - 9 + 10 + 1) / 2 = 1.
    const glm::vec2 centre{0.0f, (GameSceneLayout::PictureBottom + GameSceneLayout::ScreenBottom +
                                  GameSceneLayout::PictureHeight + 1.0f) * 0.5f};
    BuildCameraRig({.pictureCentre = {centre, 0.0f},
                    .victorySpawnPoint = {picture.origin + picture.size * glm::vec2(0.5f, 1.0f), -1.0f}});
    CreateWith<AchievementManager>("AchievementManager");
    BuildPictureRig(picture);
    CreateWith<BombGenerator>("BombGenerator");
    // The drop is a distance, from the picture's lower edge down to the converter's mouth: an edge
    // at 2 and a mouth at -5 give 7.
    ConverterRig::Add(scene, {.pictureMin = picture.origin,
                              .pictureMax = picture.origin + picture.size,
                              .converterDrop = picture.origin.y - GameSceneLayout::ConverterMouth,
                              .converterWidth = GameSceneLayout::PictureWidth + 0.5f,
                              .cellSize = picture.cellSize});
    BombRig::Add(scene, picture);
    BuildGameScreens(gameSettings.get());
    BuildDeviceRig();
}
