#include "app/scenes/GameScene/GameScene.h"

#include "app/scenes/GameScene/BackdropRig.h"
#include "app/scenes/GameScene/BombRig.h"
#include "app/scenes/GameScene/CameraRig.h"
#include "app/scenes/GameScene/ColorGatheringRig.h"
#include "app/scenes/DeviceRig.h"
#include "app/scenes/GameScene/GalleryScreens.h"
#include "app/scenes/GameScene/ConverterRig.h"
#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/scenes/GameScene/GameScreens.h"
#include "app/scenes/GameScene/PictureRig.h"
#include "app/scenes/GameScene/PlayerRig.h"
#include "app/scenes/ScreenWidgets.h"
#include "app/templates/SkinUnlockedPanelTemplate.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItGameSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "app/templates/MeltingTemplates.h"
#include "app/templates/PlayLayers.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "game/ads/AdsManager.h"
#include "game/device/GameSounds.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/play/BombGenerator.h"
#include "game/play/FluidPool.h"
#include "game/play/InputManager.h"
#include "game/play/Tags.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsAssets.h"
#include "game/ui/AchievementManager.h"

namespace {

// Box2D pads every broad-phase box by 0.1 m: a drop half a metre large (its circle 0.4 m across)
// keeps the padding to a quarter of its width a side, so a dense falling stream pairs each drop
// with a few neighbours rather than with everything within a drop's width.
constexpr float kDropSizeInBox2D = 0.5f;

template <class T, class... Args>
T* CreateWith(const char* name, Args&&... args) {
    return GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

void BuildJoystick() {
    GameObject* object = GameObject::Create("Joystick");
    object->SetTag(Tags::JOYSTICK);
    object->AddComponent<Joystick>()->SetHandleRange(110.0f);
}

// What keeps the content from being played even from its shipped copies (an --assets folder
// without pictures, say), or nothing.
std::string ContentProblem(const GameSettings* game, const LevelSettings* levels, const DebugSettings* debug,
                           const LevelData* level) {
    if (!game || !levels || !debug) return "the settings files cannot be read";
    if (!level || !level->Texture) return "settings/LevelSettings.json lists no level that can be played";
    return {};
}

void BuildContentErrorScreen(const std::string& problem) {
    Debug::LogError("the game cannot start: " + problem + " (assets folder " + Application::assetsPath().string() + ")");
    Canvas* screen = ScreenWidgets::MakeScreen("ContentError", GameSceneLayout::Screen::ContentError);
    ScreenWidgets::AddGradient(*ScreenWidgets::Fill("Backdrop", screen->transform()), ScreenWidgets::Palette::dusk,
                               ScreenWidgets::Palette::ink);
    ScreenWidgets::AddText(*ScreenWidgets::Fill("Message", screen->transform(), 90.0f),
                           "The game cannot start.\n\n" + problem + ".\n\nAssets folder:\n" +
                               Application::assetsPath().string(),
                           52.0f, ScreenWidgets::Palette::paper, TextAnchor::MiddleCenter, TextRole::Body);
}

}  // namespace

void BuildGameScene(Scene& scene) {
    auto gameSettings = SettingsAssets::Load<GameSettings>("GameSettings");
    auto levelSettings = SettingsAssets::Load<LevelSettings>("LevelSettings");
    auto debugSettings = SettingsAssets::Load<DebugSettings>("DebugSettings");
    PlayLayers::Define();
    const auto level = levelSettings && debugSettings ? LevelShownBy(*levelSettings, *debugSettings) : nullptr;
    if (std::string problem = ContentProblem(gameSettings.get(), levelSettings.get(), debugSettings.get(), level.get());
        !problem.empty())
        return BuildContentErrorScreen(problem);
    const PicturePlacement picture = GameSceneLayout::PlacePicture(level.get(), *gameSettings);
    MeltingTemplates::Register(picture.scale);
    // Whatever the picture's size, Box2D sees drops as large as a 64-pixel picture's (half a
    // metre), where its padding pairs each with few neighbours, and moving as far a step.
    scene.System<FluidPool>().SetGrain(picture.fluid);
    scene.System<Physics2DWorld>().SetUnits(Box2DUnits::ForBodiesOf(picture.fluid.dropSize, kDropSizeInBox2D));

    // Objects wake in creation order: the hub first, since every lookup goes through it.
    CreateWith<Services>("Services", gameSettings, levelSettings, debugSettings);
    CreateWith<DrawItDataPersistenceManager>("DrawItDataPersistenceManager",
                                             SettingsAssets::Load<DrawItGameSettings>("DrawItGameSettings"));
    CreateWith<GameManager>("GameManager", gameSettings);
    // Run-wide; wakes here because it reads the game settings at wake-up. Later copies die.
    CreateWith<AdsManager>("AdsManager");
    CreateWith<InputManager>("InputManager");
    BuildJoystick();
    BuildPlayerRig();
    const glm::vec2 centre{0.0f, (GameSceneLayout::PictureBottom + GameSceneLayout::ScreenBottom +
                                  GameSceneLayout::PictureHeight + 1.0f) * 0.5f};
    BuildCameraRig({.pictureCentre = {centre, 0.0f},
                    .victorySpawnPoint = {picture.origin + picture.size * glm::vec2(0.5f, 1.0f), -1.0f},
                    .pictureBounds = {picture.origin.x, picture.origin.y, picture.size.x, picture.size.y}});
    BuildBackdropRig();  // after the cameras: it trails what they did this frame
    CreateWith<AchievementManager>("AchievementManager", SkinUnlockedPanelTemplate());
    const PictureRigParts pictureParts = BuildPictureRig(picture);
    auto* bombs = CreateWith<BombGenerator>("BombGenerator");
    ResourceConverter* converter = BuildConverterRig({.pictureMin = picture.origin,
                                                      .pictureMax = picture.origin + picture.size,
                                                      .converterDrop = picture.origin.y - GameSceneLayout::ConverterMouth,
                                                      .converterWidth = GameSceneLayout::PictureWidth + 0.5f,
                                                      .dropSize = picture.fluid.dropSize});
    BuildColorGatheringRig(converter);
    BuildBombRig(picture, *bombs, *pictureParts.main);
    BuildGameScreens(gameSettings.get());
    GalleryScreens::BuildGallery();
    BuildDeviceRig(GameSceneLayout::Screen::Fps);
    GameSounds::PlayMusic(GameSounds::MusicMelt);
}
