#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

constexpr int kFlatLayer = 8;  // what the 2D camera draws; the board camera leaves it out

std::shared_ptr<Sprite> WhiteSprite() { return Sprite::Create(Texture2D::whiteTexture(), 1.0f); }

GameObject* Quad(const char* name, glm::vec3 position, glm::vec3 scale, Color color, int order = 0) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(kFlatLayer);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(WhiteSprite());
    renderer->color = color;
    renderer->sortingOrder = order;
    return object;
}

Camera* MakeCamera(const char* name, bool orthographic, float depth, glm::vec3 position, glm::vec3 lookAt) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().LookAt(lookAt);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    camera->depth = depth;
    return camera;
}

// The world: a lit board of cubes seen in perspective, then a 2D layer of pixel quads, a heated
// cell, a flame and world text drawn by an orthographic camera over it.
void BuildShowcase(Scene&) {
    Camera* board = MakeCamera("Board camera", false, 0, {0, 9, -9}, {0, 0, 0});
    board->backgroundColor = Color(0.12f, 0.14f, 0.2f, 1);
    board->gameObject().SetTag("MainCamera");
    board->cullingMask = ~(1u << kFlatLayer);
    for (int x = -4; x < 4; ++x)
        for (int z = -4; z < 4; ++z) {
            GameObject* cube = GameObject::Create("Tile");
            cube->transform().SetPosition({x + 0.5f, (x + z) % 3 == 0 ? 0.5f : 0.0f, z + 0.5f});
            cube->transform().SetLocalScale({0.95f, (x + z) % 3 == 0 ? 1.0f : 0.2f, 0.95f});
            auto* renderer = cube->AddComponent<MeshRenderer>(MeshKind::Cube);
            renderer->material().SetColor(Color((x + 4) / 8.0f, 0.4f + 0.05f * z, 1.0f - (z + 4) / 8.0f, 1));
        }
    Camera* flat = MakeCamera("2D camera", true, 1, {0, 0, -10}, {0, 0, 0});
    flat->clearFlags = CameraClearFlags::Depth;
    flat->orthographicSize = 8;
    flat->cullingMask = 1u << kFlatLayer;
    GameObject* picture = GameObject::Create("Picture");
    picture->transform().SetPosition({-2, 3, 0});
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 16; ++y) {
            GameObject* pixel = Quad("Pixel", {0, 0, 0}, glm::vec3(0.125f), Color(x / 31.0f, y / 15.0f, 0.6f, 1));
            pixel->transform().SetParent(&picture->transform(), false);
            pixel->transform().SetLocalPosition({0.0625f + 0.125f * x, 0.0625f + 0.125f * y, 0});
        }
    GameObject* hot = Quad("Heated", {-3.2f, 3.5f, 0}, glm::vec3(1.0f), Color::white());
    auto* heated = hot->GetComponent<SpriteRenderer>();
    heated->material().SetShader(ShaderKind::HeatBlend);
    heated->material().SetColor(Color(0.2f, 0.3f, 0.9f, 1));
    heated->material().SetFloat("_Factor", 0.6f);
    GameObject* flame = GameObject::Create("Flame");
    flame->SetLayer(kFlatLayer);
    flame->transform().SetPosition({-3, -1, 0});
    flame->transform().SetEulerAngles({-90, 0, 0});  // the cone's +z points up
    auto* particles = flame->AddComponent<ParticleSystem>();
    particles->ApplyFlamePreset();
    particles->main.startSize = 1.2f;
    GameObject* label = GameObject::Create("Label");
    label->SetLayer(kFlatLayer);
    label->transform().SetPosition({0, 5.8f, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "Meltpaint 熔化 画画";
    text->fontSize = 0.8f;
    text->outlineColor = Color::black();
    text->outlineWidth = 0.06f;
    Quad("Marker", {3, -6, 0}, glm::vec3(1.0f), Color::red(), 5);
}

void DrawUi(UiDrawList& ui) {
    ui.SetSortingOrder(10);
    UiImage button;
    button.rect = Rect(40, 40, 220, 80);
    button.color = Color(0.1f, 0.7f, 0.3f, 1);
    button.cornerRadius = 24;
    ui.AddImage(button);
    UiText label;
    label.text = "Play 开始";
    label.font = &Font::DefaultBold();
    label.settings.fontSize = 34;
    label.settings.rect = button.rect;
    label.settings.alignment = TextAnchor::MiddleCenter;
    label.color = Color::white();
    ui.AddText(label);
    UiImage ring;
    ring.rect = Rect(300, 40, 90, 90);
    ring.color = Color(1, 0.8f, 0.1f, 1);
    ring.fill = UiFillMethod::Radial360;
    ring.fillAmount = 0.7f;
    ring.fillOrigin = 2;
    ui.AddImage(ring);
    UiImage bar;
    bar.rect = Rect(40, 150, 460, 24);
    bar.color = Color(0.9f, 0.2f, 0.2f, 1);
    bar.fill = UiFillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    ui.AddImage(bar);
}

}  // namespace

class ScreenshotTest : public RenderTest {
protected:
    // The engine's render system in a window; null when no window with OpenGL 3.3 can be opened.
    RenderSystem* OpenWindow() {
        if (!HasDisplay()) return nullptr;
        RenderSystem& render = RenderSystem::Install(engine, false, WindowOptions{.vsync = false});
        return render.headless() ? nullptr : &render;
    }
};

TEST_F(ScreenshotTest, DrawnFrameShowsWorldAndUiWherePlaced) {
    RenderSystem* window = OpenWindow();
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window (run under xvfb-run)";
    RenderSystem& render = *window;
    LoadScene(BuildShowcase);
    Frames(30);  // the flame fills up
    DrawUi(render.ui());
    Frames(1);
    const auto path = std::filesystem::path(MELTPAINT_BINARY_DIR) / "render_showcase.png";
    ASSERT_TRUE(render.Screenshot(path));
    auto frame = render.CaptureFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), Screen::width());

    // A marker quad in the world lands where the 2D camera projects it.
    Camera* flat = nullptr;
    for (Camera* camera : Camera::allCameras())
        if (camera->orthographic) flat = camera;
    ASSERT_TRUE(flat);
    const glm::vec3 marker = flat->WorldToScreenPoint({3, -6, 0});
    EXPECT_EQ(Color32(frame->GetPixel(static_cast<int>(marker.x), static_cast<int>(marker.y))), Color32(255, 0, 0, 255));
    // The rounded button is filled in its middle and cut at its corner.
    EXPECT_EQ(Color32(frame->GetPixel(150, 80)), Color32(Color(0.1f, 0.7f, 0.3f, 1)));
    EXPECT_NE(Color32(frame->GetPixel(41, 41)), Color32(Color(0.1f, 0.7f, 0.3f, 1)));
    // Half a bar: filled at its left quarter, not at its right quarter.
    EXPECT_EQ(Color32(frame->GetPixel(150, 162)), Color32(Color(0.9f, 0.2f, 0.2f, 1)));
    EXPECT_NE(Color32(frame->GetPixel(400, 162)), Color32(Color(0.9f, 0.2f, 0.2f, 1)));
    // Everything above the world is a handful of instanced calls.
    EXPECT_LE(render.stats().drawCalls, 8);
}

namespace {

// A texture edited often draws on its own and is then sent to the graphics side by the block
// that changed: the drawn picture must show that block new and every other texel as it was.
TEST_F(ScreenshotTest, AnEditedBlockOfATextureShowsNewWhileTheRestStays) {
    RenderSystem* window = OpenWindow();
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window (run under xvfb-run)";
    RenderSystem& render = *window;
    constexpr int kSide = 6;
    auto texture = std::make_shared<Texture2D>(kSide, kSide);
    texture->filterMode = FilterMode::Point;
    auto colourOf = [](int x, int y, int edit) { return Color32(static_cast<uint8_t>(40 * x), static_cast<uint8_t>(40 * y), static_cast<uint8_t>(60 * edit), 255); };
    auto paint = [&](int x0, int y0, int w, int h, int edit) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) texture->SetPixel(x, y, colourOf(x, y, edit));
    };
    paint(0, 0, kSide, kSide, 0);
    texture->Apply();
    Camera* camera = nullptr;
    LoadScene([&](Scene&) {
        camera = MakeCamera("Camera", true, 0, {0, 0, -10}, {0, 0, 0});
        camera->orthographicSize = 2;
        auto* sprite = GameObject::Create("Picture")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Create(texture, kSide / 3.0f));  // 3 x 3 units
    });
    // Whole edits until the texture leaves the atlas, then edits of a block.
    for (int edit = 1; edit <= 4; ++edit) {
        paint(0, 0, kSide, kSide, edit);
        texture->Apply();
        Frames(1);
    }
    paint(1, 2, 3, 2, 4 + 1);
    texture->Apply(1, 2, 3, 2);
    Frames(1);
    paint(4, 5, 1, 1, 4 + 2);
    texture->Apply(4, 5, 1, 1);
    Frames(1);
    auto frame = render.CaptureFrame();
    ASSERT_TRUE(frame);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const glm::vec3 at = camera->WorldToScreenPoint({-1.5f + 0.5f * (x + 0.5f), -1.5f + 0.5f * (y + 0.5f), 0});
            const bool first = x >= 1 && x < 4 && y >= 2 && y < 4, second = x == 4 && y == 5;
            const int edit = first ? 5 : second ? 6 : 4;
            EXPECT_EQ(Color32(frame->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y))), colourOf(x, y, edit))
                << "texel " << x << ", " << y;
        }
}

// A camera that draws into a texture sums splats there; a surface on the screen that samples the
// texture shows one blended liquid where the splats meet and nothing where they do not reach.
TEST_F(ScreenshotTest, SplatsSummedIntoARenderTargetShowAsOneLiquidOnTheScreen) {
    RenderSystem* window = OpenWindow();
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window (run under xvfb-run)";
    RenderSystem& render = *window;
    constexpr int kFieldLayer = 9;
    const Color background(0.1f, 0.1f, 0.1f, 1);
    Camera* screen = nullptr;
    LoadScene([&](Scene&) {
        screen = MakeCamera("Screen", true, 0, {0, 0, -10}, {0, 0, 0});
        screen->orthographicSize = 2;
        screen->backgroundColor = background;
        screen->cullingMask = ~(1u << kFieldLayer);
        auto field = std::make_shared<Texture2D>(64, 64, TextureFormat::RenderTarget);
        Camera* fieldCamera = MakeCamera("Field", true, 5, {20, 0, -10}, {20, 0, 0});
        fieldCamera->orthographicSize = 1;
        fieldCamera->backgroundColor = Color::clear();
        fieldCamera->cullingMask = 1u << kFieldLayer;
        fieldCamera->SetTargetTexture(field);
        for (const auto& [dx, color] : {std::pair{-0.15f, Color::red()}, std::pair{0.15f, Color::blue()}}) {
            GameObject* splat = Quad("Splat", {20 + dx, 0, 0}, glm::vec3(0.9f), color);
            splat->SetLayer(kFieldLayer);
            splat->GetComponent<SpriteRenderer>()->SetMaterial(
                std::make_shared<Material>(ShaderKind::MetaballSplat, BlendMode::Accumulate));
        }
        GameObject* surface = GameObject::Create("Surface");
        surface->transform().SetLocalScale({4, 4, 1});  // the field's 2 × 2 units, twice the size
        auto* quad = surface->AddComponent<MeshRenderer>(MeshKind::Quad);
        quad->material().SetShader(ShaderKind::MetaballSurface);
        quad->material().SetMainTexture(field);
    });
    Frames(2);
    auto frame = render.CaptureFrame();
    ASSERT_TRUE(frame);
    const auto pixel = [&](glm::vec2 world) {
        const glm::vec3 at = screen->WorldToScreenPoint(glm::vec3(world, 0));
        return Color32(frame->GetPixel(Screen::origin().x + static_cast<int>(at.x), Screen::origin().y + static_cast<int>(at.y)));
    };
    const Color32 middle = pixel({0, -0.2f});  // below the light rim along the top
    EXPECT_GT(middle.r, 80);
    EXPECT_GT(middle.b, 80);
    EXPECT_LT(middle.g, 40) << "the splats' colours, blended";
    EXPECT_EQ(pixel({1.0f, 1.8f}), Color32(background)) << "no liquid where no splat reaches";
    EXPECT_EQ(Camera::main(), screen);
}

}  // namespace
