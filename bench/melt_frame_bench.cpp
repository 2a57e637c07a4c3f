// One whole frame of the melting scene during play (headless renderer), with a 128 × 128 picture
// and 3,000 drops awake, against a bare Box2D step of the same drops and the same walls, chutes,
// catch-alls and converter trigger, in the same process.
//   build/bin/melt_frame_bench
// The drops fall through the picture's area towards the converter; between repetitions, outside
// the timing and on both sides alike, every drop that neared the converter's rim (or was caught)
// is put back at rest somewhere over the picture, so that 3,000 stay in the air. Repetitions of
// the two run interleaved; prints their medians and `ratio <ours/bare>` (want <= 1.5).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include "app/GameSystems.h"
#include "app/scenes/Scenes.h"
#include "bench/BenchSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Box2DUnits.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/flow/Services.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidPool.h"
#include "game/play/Gun.h"
#include "game/play/ResourceConverter.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using BenchSupport::Clock;
using BenchSupport::Median;

constexpr int kPictureSide = 128;
constexpr int kDrops = 3000;
constexpr float kStep = 0.02f;  // one fixed step per frame
constexpr int kWarmup = 10;
constexpr int kRepetitions = 41;
// Short enough that few drops reach the converter before the next top-up.
constexpr int kFramesPerRepetition = 5;

// The shipped assets beside a folder holding the bench's picture.
fs::path MakeAssets(const fs::path& root) {
    BenchSupport::LinkShippedAssets(root);
    Texture2D picture(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x)
            picture.SetPixel(x, y, Color(0.3f + 0.5f * x / kPictureSide, 0.4f, 0.9f - 0.5f * y / kPictureSide, 1.0f));
    picture.SaveToPng(root / "textures" / "bench" / "picture.png");
    return root;
}

// Where drops start: a band between the picture and the converter.
struct Band {
    glm::vec2 min, max;
    glm::vec2 Draw(std::mt19937& random) const {
        std::uniform_real_distribution<float> x(min.x, max.x), y(min.y, max.y);
        return {x(random), y(random)};
    }
};

class OurScene {
public:
    explicit OurScene(const fs::path& dir) : _dir(dir) {
        Debug::SetConsoleEnabled(false);
        Application::SetHeadless(true);
        Application::SetPersistentDataPath(dir / "data");
        fs::create_directories(dir / "data");
        PlayerPrefs::Open(dir / "data");
        Application::SetAssetsPath(MakeAssets(dir / "assets"));
        SettingsAssets::Provide("levels/Bench", {{"Texture", "bench/picture"}});
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Bench"}}});
        _engine = std::make_unique<Engine>(EngineConfig{.fixedFrameTime = kStep});
        InstallGameSystems(*_engine, {});
        RegisterScenes(_engine->scenes(), "GameScene");
        _engine->scenes().LoadNow(0);
        for (int i = 0; i < 100 && !InMenu(); ++i) Frame();
        ObjectExtensions::GameManager(nullptr)->StartLevel();
        Frame();
        // The flame stays cold: every pixel it melted would add a drop the bare world lacks.
        for (Gun* gun : SceneManager::GetActiveScene().FindObjectsOfType<Gun>()) gun->SetEnabled(false);
        FluidPool& pool = SceneManager::GetActiveScene().System<FluidPool>();
        while (static_cast<int>(_drops.size()) < kDrops)
            if (FluidParticle* drop = pool.Take()) _drops.push_back(drop);
            else break;
        const Bounds mouth = Converter().GetComponent<BoxCollider2D>()->bounds();
        // Drops fall from where the picture melts; they are put back before they reach the rim.
        band = {{mouth.min().x + 0.2f, 0.0f}, {mouth.max().x - 0.2f, 8.0f}};
        _putBackBelow = mouth.max().y + 0.3f;
    }
    ~OurScene() {
        _engine.reset();
        PlayerPrefs::Close();
    }

    ResourceConverter& Converter() const { return *SceneManager::GetActiveScene().FindObjectOfType<ResourceConverter>(); }
    size_t drops() const { return _drops.size(); }

    // Puts every drop that fell below the band (or was caught) back somewhere in it.
    void TopUp(std::mt19937& random) {
        for (FluidParticle* drop : _drops) {
            if (drop->gameObject().activeSelf() && drop->transform().position().y > _putBackBelow) continue;
            const glm::vec2 at = band.Draw(random);
            drop->gameObject().SetActive(false);
            drop->transform().SetPosition({at, 0.0f});
            drop->gameObject().SetActive(true);
            // A body keeps its last velocity while it has none; a drop put back starts at rest.
            if (Rigidbody2D* body = drop->body()) body->SetVelocity({0.0f, 0.0f});
        }
    }
    int Awake() const {
        int awake = 0;
        for (FluidParticle* drop : _drops) awake += drop->gameObject().activeSelf();
        return awake;
    }
    void Frame() { _engine->RunFrame(kStep); }

    Band band;

private:
    bool InMenu() const {
        return Services::Instance() && ObjectExtensions::GameManager(nullptr) &&
               ObjectExtensions::GameManager(nullptr)->GameState() == GameState::Menu;
    }

    fs::path _dir;
    std::unique_ptr<Engine> _engine;
    std::vector<FluidParticle*> _drops;
    float _putBackBelow = 0.0f;

    friend class BareWorld;
};

// The floor: Box2D alone with the scene's static walls and as many dynamic circles, at the scale
// the scene hands its bodies to Box2D.
class BareWorld {
public:
    // The scale the scene's world chose for its level.
    const float K = Physics2DWorld::Of(*SceneManager::GetActiveScene().GetRootGameObjects().front()).units().perSceneUnit;

    BareWorld(const OurScene& scene, float dropRadius, float drag) : _world(b2Vec2(0.0f, -9.81f * K)) {
        b2BodyDef groundDef;
        b2Body* ground = _world.CreateBody(&groundDef);
        for (BoxCollider2D* box : SceneManager::GetActiveScene().FindObjectsOfType<BoxCollider2D>()) {
            if (box->attachedRigidbody() || box->gameObject().layer() != 0) continue;  // the rig's walls
            const Transform& t = box->transform();
            const glm::vec3 scale = t.lossyScale();
            const glm::vec2 centre = glm::vec2(t.position()) + box->offset();
            b2PolygonShape shape;
            shape.SetAsBox(K * box->size().x * scale.x * 0.5f, K * box->size().y * scale.y * 0.5f, b2Vec2(K * centre.x, K * centre.y),
                           glm::eulerAngles(t.rotation()).z);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.isSensor = box->isTrigger();
            ground->CreateFixture(&fixture);
        }
        _putBackBelow = scene._putBackBelow;
        for (int i = 0; i < static_cast<int>(scene.drops()); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(-100.0f, -100.0f);
            def.linearDamping = drag;
            b2Body* body = _world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = K * dropRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            body->CreateFixture(&fixture);
            _drops.push_back(body);
        }
    }

    // Puts back at the top every drop that fell below the band.
    void TopUp(const Band& band, std::mt19937& random) {
        for (b2Body* body : _drops) {
            if (body->GetPosition().y > K * _putBackBelow) continue;
            const glm::vec2 at = band.Draw(random);
            body->SetTransform(b2Vec2(K * at.x, K * at.y), 0.0f);
            body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            body->SetAwake(true);
        }
    }
    void Step() { _world.Step(kStep, Physics2DWorld::VelocityIterations, Physics2DWorld::PositionIterations); }

private:
    b2World _world;

public:
    b2World& box2d() { return _world; }
    std::vector<b2Body*> _drops;
    float _putBackBelow = 0.0f;
};

template <class F>
double MillisecondsPerFrame(F&& frame) {
    const auto start = Clock::now();
    for (int i = 0; i < kFramesPerRepetition; ++i) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFramesPerRepetition;
}

}  // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / ("meltpaint-melt-bench-" + std::to_string(::getpid()));
    std::mt19937 random(7);
    double ours = 0.0, bare = 0.0;
    int awakeSeen = kDrops;
    {
        OurScene scene(dir);
        auto* firstDrop = SceneManager::GetActiveScene().FindObjectOfType<FluidParticle>(true);
        const auto* circle = firstDrop ? firstDrop->GetComponent<CircleCollider2D>() : nullptr;
        const float radius = circle ? circle->radius() * firstDrop->transform().lossyScale().x : 0.05f;
        // A hidden drop wakes at its first showing, so read the template's body, not the live one.
        const auto* rigidbody = firstDrop ? firstDrop->GetComponent<Rigidbody2D>() : nullptr;
        const float drag = rigidbody ? rigidbody->drag() : 0.0f;
        BareWorld world(scene, radius, drag);
        for (int i = 0; i < kWarmup; ++i) {
            scene.TopUp(random);
            MillisecondsPerFrame([&] { scene.Frame(); });
            world.TopUp(scene.band, random);
            MillisecondsPerFrame([&] { world.Step(); });
        }
        std::vector<double> oursMs, bareMs;
        for (int rep = 0; rep < kRepetitions; ++rep) {
            scene.TopUp(random);
            oursMs.push_back(MillisecondsPerFrame([&] { scene.Frame(); }));
            awakeSeen = std::min(awakeSeen, scene.Awake());
            world.TopUp(scene.band, random);
            bareMs.push_back(MillisecondsPerFrame([&] { world.Step(); }));
        }
        // Both worlds must hold the same work: drops, their drag, the contacts between them.
        Physics2DWorld& physics = SceneManager::GetActiveScene().System<Physics2DWorld>();
        std::printf("drop_radius %.4f drop_drag %.2f\n", radius, drag);
        const Physics2DWorld::Census held = physics.census();
        std::printf("bodies ours %d bare %d, contacts ours %d bare %d, proxies ours %d bare %d\n", held.bodies,
                    world.box2d().GetBodyCount(), held.contacts, world.box2d().GetContactCount(), held.fixtures,
                    world.box2d().GetProxyCount());
        ours = Median(oursMs);
        bare = Median(bareMs);
        std::printf("drops %zu (fewest awake at the end of a repetition: %d), picture %d x %d\n", scene.drops(), awakeSeen, kPictureSide,
                    kPictureSide);
    }
    std::printf("ours_ms_per_frame %.3f\n", ours);
    std::printf("bare_ms_per_step %.3f\n", bare);
    std::printf("ratio %.3f\n", bare > 0.0 ? ours / bare : 0.0);
    fs::remove_all(dir);
    return 0;
}
