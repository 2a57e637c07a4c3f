/*
 * Builds a demo scene from six builders that pass nothing to one another; they meet through the
 * layer number, the palette and the layout fractions. Two cameras share the frame: the perspective
 * one skips kFlatLayer, and the orthographic one draws nothing else, after it and without wiping
 * its colours. The canvas builder hangs a ShowcaseDemo on the canvas root and hands it the widgets
 * to drive. From then on that component animates the fills each frame, counts clicks and, for the
 * opening seconds, feeds a simulated finger to the input system.
 */
#include "app/scenes/Showcase/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/input/SpriteButton.h"
#include "engine/anim/Animator.h"
#include "bridge/Emitter.h"
#include "bridge/EnvironmentButtons.h"
#include "bridge/Receiver.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kFlatLayer = 8;  // drawn by the 2D camera only
// Compared with Time::time() directly, not with the time since this scene was built.
constexpr float kDemoDragSeconds = 3.0f;
const glm::vec2 kReference{1080.0f, 1920.0f};

// The order matters as well as the colours: the flower picks entries 2, 4 and 6, the star button
// entry 4, and the board and the gallery wrap their indices with a literal 8. Adding or removing
// an entry means changing those too.
const Color kPalette[] = {{0.95f, 0.95f, 0.95f}, {0.1f, 0.1f, 0.12f}, {0.9f, 0.2f, 0.2f}, {0.2f, 0.4f, 0.95f},
                          {0.98f, 0.85f, 0.2f},  {0.6f, 0.3f, 0.85f}, {0.25f, 0.8f, 0.35f}, {1.0f, 0.55f, 0.15f}};

// Holds a finger on the joystick for the first seconds, circling, so the ring and knob show in
// screenshots; animates the fills; counts button clicks into a label.
class ShowcaseDemo final : public Component {
public:
    // BuildCanvas fills these in right after adding the component. Update and CountClick use the
    // pointers unchecked, so they must be set before the first frame.
    Image* radial = nullptr;
    Image* bar = nullptr;
    Text* clicks = nullptr;
    std::vector<Button*> buttons;

    void Start() override {
        // The handler keeps a raw `this`, so the component has to live as long as the buttons can
        // fire; here they all belong to the same canvas.
        for (Button* button : buttons) button->onClick().Add([this] { CountClick(); });
    }
    void Update() override {
        const float t = static_cast<float>(Time::time());
        // Maps the sine's -1..1 onto 0..1, so the disc fills and empties smoothly, one cycle in
        // about 4.8 seconds.
        radial->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.3f));
        // Fills at a steady rate in five seconds, then snaps back to empty: at t = 6 the product
        // is 1.2 and the remainder 0.2.
        bar->SetFillAmount(std::fmod(t * 0.2f, 1.0f));
        DemoDrag(t);
    }

private:
    void CountClick() { clicks->SetText("Clicked " + std::to_string(++_clickCount)); }

    // Presses at the joystick's place, then circles around it until the demo time is up.
    void DemoDrag(float t) {
        // Once the release has gone out nothing more is simulated, which leaves the pointer to
        // real input.
        if (_dragDone) return;
        const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        // Fractions of the screen turned into pixels: on 1080 x 1920 the base is (907.2, 576).
        const glm::vec2 base = screen * glm::vec2(ShowcaseLayout::kJoystickX, ShowcaseLayout::kJoystickY);
        // Decided before the call below so that the frame that ends the demo still sends one
        // event, with the pointer up. Returning early at that moment would leave the finger held
        // down.
        _dragDone = t >= kDemoDragSeconds;
        // The first event lands exactly on the base, so the press starts at the joystick's centre;
        // later frames move out to a circle of 12% of the screen width, 129.6 pixels on a 1080
        // wide screen.
        const float reach = _pressed ? 0.12f * screen.x : 0.0f;
        // The angle grows by two radians a second, so the three seconds cover six radians, just
        // short of a full turn.
        Input::SimulatePointer(base + reach * glm::vec2(std::cos(t * 2.0f), std::sin(t * 2.0f)), !_dragDone);
        _pressed = true;
    }

    int _clickCount = 0;
    bool _pressed = false;
    bool _dragDone = false;
};

// The position is set before LookAt because the direction to the target is worked out from where
// the object stands. Callers set the lens, the clear flags and the culling mask on the returned
// camera.
Camera* MakeCamera(const char* name, bool orthographic, float depth, glm::vec3 position, glm::vec3 lookAt) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().LookAt(lookAt);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    camera->depth = depth;
    return camera;
}

// A tiny pixel-art flower drawn point-filtered, so its pixels stay crisp at any size.
std::shared_ptr<Sprite> FlowerSprite() {
    const char* rows[] = {"..rr..", ".rYYr.", "rYYYYr", ".rYYr.", "..gg..", "..gg.."};
    auto texture = std::make_shared<Texture2D>(6, 6);
    texture->filterMode = FilterMode::Point;
    texture->SetName("flower");
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // The strings read from the top down while texture row 0 is the bottom one, hence the
            // flip: y = 0 takes rows[5], the end of the stem. Any character without a colour, such
            // as the dot, becomes transparent.
            const char c = rows[5 - y][x];
            const Color pixel = c == 'r' ? kPalette[2] : c == 'Y' ? kPalette[4] : c == 'g' ? kPalette[6] : Color::clear();
            texture->SetPixel(x, y, pixel);
        }
    texture->Apply();
    // Six pixels to the unit makes the six-pixel flower one world unit wide, so the object's scale
    // is its size.
    return Sprite::Create(texture, 6.0f);
}

// A soft-edged white disc: radial fills drawn with it stay round.
std::shared_ptr<Sprite> DiscSprite() {
    constexpr int kSize = 128;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    texture->SetName("disc");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Measured from the pixel's centre, hence the halves, to the middle of the texture at
            // (64, 64).
            const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize * 0.5f));
            // Alpha is the distance left to the rim, clamped: up to radius 63 it is 1, at 63.3 it
            // is 0.7, and from 64 outwards it is 0. That gives a soft edge one pixel wide.
            texture->SetPixel(x, y, Color(1, 1, 1, std::clamp(kSize * 0.5f - r, 0.0f, 1.0f)));
        }
    texture->Apply();
    return Sprite::Create(texture, 100.0f);
}

// Objects meant for the 2D camera are made here, children included, because each object gets the
// layer itself. One left on another layer would be drawn in perspective by the board camera
// instead.
GameObject* FlatObject(const char* name, glm::vec3 position) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(kFlatLayer);
    object->transform().SetPosition(position);
    return object;
}

// Lays out a 6 x 6 board around the origin, with cells centred on half units, under the
// perspective camera that is tagged as the main one.
void BuildBoard() {
    Camera* camera = MakeCamera("Board camera", false, 0, {0, 14.6f, -22.2f}, {0, -0.6f, -0.9f});
    camera->fieldOfView = 30;
    camera->gameObject().SetTag("MainCamera");
    camera->backgroundColor = Color(0.13f, 0.15f, 0.22f);
    camera->cullingMask = ~(1u << kFlatLayer);
    for (int x = -3; x < 3; ++x)
        for (int z = -3; z < 3; ++z) {
            // The 6 keeps the sum between 0 and 10, never negative, so the remainder is well
            // behaved. Sums 0, 4 and 8 give raised cubes in diagonal rows, nine of the 36 cells.
            const bool voxel = (x + z + 6) % 4 == 0;
            GameObject* tile = GameObject::Create(voxel ? "Voxel" : "Tile");
            tile->transform().SetPosition({x + 0.5f, voxel ? 0.5f : 0.0f, z + 0.5f});
            tile->transform().SetLocalScale({0.94f, voxel ? 0.94f : 0.15f, 0.94f});
            auto* renderer = tile->AddComponent<MeshRenderer>(MeshKind::Cube);
            // The index runs from 0 to 20 before wrapping. A step in x moves one colour on and a
            // step in z three, so neighbours differ: x = -3, z = 0 gives 9, which wraps to colour
            // 1.
            renderer->material().SetColor(kPalette[(x + 3 + (z + 3) * 3) % 8]);
        }
}

// Numbers lying on two tiles, as the DrawIt board marks its colours.
void BuildTileNumbers() {
    for (int i = 0; i < 2; ++i) {
        GameObject* object = GameObject::Create("Tile number");
        // The two spots are the centres of cells (-2, -3) and (0, -3), both flat under the board's
        // pattern. A flat tile is 0.15 thick around zero, so its top is at 0.075 and the number
        // floats just above it; any lower and the tile would hide it.
        object->transform().SetPosition({-1.5f + 2.0f * i, 0.08f, -2.5f});
        object->transform().SetEulerAngles({90, 0, 0});
        // Brings the 100-unit canvas down to one world unit, the pitch of the tiles.
        object->transform().SetLocalScale(glm::vec3(0.01f));
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        canvas->rectTransform().SetSizeDelta({100, 100});
        GameObject* label = GameObject::Create("Number", &object->transform());
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(std::to_string(3 + i * 4));
        text->SetFontSize(70);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::black());
    }
}

void BuildFlatWorld() {
    Camera* camera = MakeCamera("2D camera", true, 1, {0, 0, -10}, {0, 0, 0});
    // Clearing depth alone keeps the board's picture as the background, while the flat objects are
    // not hidden by the cubes' depth values.
    camera->clearFlags = CameraClearFlags::Depth;
    camera->orthographicSize = 8;
    camera->cullingMask = 1u << kFlatLayer;

    GameObject* picture = FlatObject("Picture", {0.6f, 3.6f, 0});
    // One sprite serves all 200 quads; they differ in place and tint.
    auto white = Sprite::Create(Texture2D::whiteTexture(), 1.0f);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y) {
            GameObject* pixel = FlatObject("Pixel", {0, 0, 0});
            pixel->transform().SetParent(&picture->transform(), false);
            // Half a step of offset puts the picture's lower left corner at its parent's origin,
            // and a step of 0.2 makes it 4 x 2 units. The 0.18 scale below is smaller than the
            // step, which leaves thin gaps between quads of a unit sprite.
            pixel->transform().SetLocalPosition({0.1f + 0.2f * x, 0.1f + 0.2f * y, 0});
            pixel->transform().SetLocalScale(glm::vec3(0.18f));
            auto* renderer = pixel->AddComponent<SpriteRenderer>();
            renderer->SetSprite(white);
            // Dividing by the last index, not the count, lets red and green reach exactly 1 in the
            // last column and row.
            renderer->color = Color(x / 19.0f, y / 9.0f, 0.65f);
        }
    auto flower = FlowerSprite();
    for (int i = 0; i < 3; ++i) {
        // The remainder lifts the middle flower by half a unit: heights 4.3, 4.8 and 4.3.
        GameObject* object = FlatObject("Flower", {-3.7f + i * 1.0f, 4.3f + 0.5f * (i % 2), 0});
        object->transform().SetLocalScale(glm::vec3(1.0f + 0.2f * i));
        object->AddComponent<SpriteRenderer>()->SetSprite(flower);
    }
    GameObject* flame = FlatObject("Flame", {-0.3f, 3.4f, 0});
    flame->transform().SetEulerAngles({-90, 0, 0});  // the cone's +z points up the screen
    auto* particles = flame->AddComponent<ParticleSystem>();
    particles->ApplyFlamePreset();
    // Set after the preset, so this is the size that holds.
    particles->main.startSize = 0.8f;
    auto* label = FlatObject("World text", {0, 6.35f, 0})->AddComponent<TextMesh>();
    label->text = "Meltpaint 熔化 画画";
    label->fontSize = 0.75f;
    label->outlineColor = Color::black();
    label->outlineWidth = 0.06f;
}

RectTransform* UiNode(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0}) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->Place(anchor, size, position);
    return rect;
}

// Stretches a centred text over its parent, so the parent's rectangle decides where it sits.
Text* Label(Transform& parent, const std::string& value, float size, Color color) {
    GameObject* object = GameObject::Create("Label", &parent);
    object->AddComponent<RectTransform>()->Stretch();
    auto* text = object->AddComponent<Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(color);
    // The text covers its whole parent, so as a raycast target it would take the presses meant for
    // the image behind it.
    text->SetRaycastTarget(false);
    return text;
}

// The image and the Button share one object and the caption is a child that ignores raycasts,
// which leaves the coloured shape as the thing to press.
Button* MakeButton(Transform& parent, const char* name, glm::vec2 anchor, const std::string& caption, Color color) {
    RectTransform* rect = UiNode(name, parent, anchor, {400, 130});
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(40);
    Label(rect->transform(), caption, 54, Color::white());
    return rect->gameObject().AddComponent<Button>();
}

Image* Filled(Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, Image::FillMethod method, Color color) {
    auto* back = UiNode(name, parent, anchor, size)->gameObject().AddComponent<Image>();
    back->SetColor(Color(0, 0, 0, 0.35f));
    // Half the width as corner radius turns the square back of a radial timer into a circle: 95
    // for the 190 wide one. Bars keep square corners.
    back->SetCornerRadius(method == Image::FillMethod::Radial360 ? size.x * 0.5f : 0.0f);
    GameObject* fill = GameObject::Create("Fill", &back->transform());
    fill->AddComponent<RectTransform>()->Stretch();
    auto* image = fill->AddComponent<Image>();
    image->SetColor(color);
    if (method == Image::FillMethod::Radial360) image->SetSprite(DiscSprite());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillOrigin(method == Image::FillMethod::Radial360 ? 2 : 0);
    // A starting value; ShowcaseDemo overwrites it on its first Update.
    image->SetFillAmount(0.7f);
    return image;
}

void BuildSwatches(Transform& canvas) {
    // Exactly room for eight cells in four columns, 426 x 206. A longer palette would need another
    // row here.
    RectTransform* panel = UiNode("Swatches", canvas, {0.28f, 0.3f}, {4 * 96 + 3 * 14, 2 * 96 + 14});
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({96, 96});
    grid->SetSpacing({14, 14});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 4);
    for (const Color& color : kPalette) {
        auto* swatch = UiNode("Swatch", panel->transform(), {0.5f, 0.5f}, {96, 96})->gameObject().AddComponent<Image>();
        swatch->SetColor(color);
        swatch->SetCornerRadius(18);
    }
}

void BuildScrollView(Transform& canvas) {
    RectTransform* view = UiNode("Gallery", canvas, {0.5f, 0.175f}, {1000, 170});
    auto* back = view->gameObject().AddComponent<Image>();
    back->SetColor(Color(1, 1, 1, 0.12f));
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->SetDirections(true, false);
    GameObject* content = GameObject::Create("Content", &view->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Pinned to the view's left edge and stretched over its height, so the size delta below is a
    // true width in x and no extra height in y. The left pivot makes the content grow to the
    // right.
    contentRect->SetAnchors({0, 0}, {0, 1});
    contentRect->SetPivot({0, 0.5f});
    // Comes to 1930 against a view of 1000, which leaves 930 units to scroll.
    contentRect->SetSizeDelta({12 * 160.0f + 10, 0});
    scroll->SetContent(contentRect);
    for (int i = 0; i < 12; ++i) {
        RectTransform* card = UiNode("Card", content->transform(), {0, 0.5f}, {140, 140}, {90.0f + 160.0f * i, 0});
        auto* image = card->gameObject().AddComponent<Image>();
        // A quarter of the way to white lifts even the near-black entry, from 0.1 to 0.325 in red,
        // under the black number. Cards 9 to 12 repeat the first four colours.
        image->SetColor(Color::Lerp(kPalette[i % 8], Color::white(), 0.25f));
        image->SetCornerRadius(20);
        Label(card->transform(), std::to_string(i + 1), 56, Color::black())->SetRaycastTarget(false);
    }
}

void BuildCanvas() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>()->SetScaleWithScreenSize(kReference, 0.5f);
    root->AddComponent<Canvas>();
    Transform& canvas = root->transform();

    RectTransform* titleRect = UiNode("Title", canvas, {0.5f, 0.95f}, {1000, 110});
    Text* title = Label(titleRect->transform(), "Showcase · 展示 · 熔化", 72, Color::white());
    title->SetOutline(Color::black(), 0.1f);

    const glm::vec2 playAt(ShowcaseLayout::kPlayButtonX, ShowcaseLayout::kPlayButtonY);
    Button* play = MakeButton(canvas, "Play", playAt, "Play 开始", Color(0.1f, 0.7f, 0.3f));
    // Mirrors the Play button about the middle of the screen: 0.27 becomes 0.73.
    const glm::vec2 shopAt(1.0f - ShowcaseLayout::kPlayButtonX, ShowcaseLayout::kPlayButtonY);
    Button* shop = MakeButton(canvas, "Shop (disabled)", shopAt, "Shop 商店", Color(0.2f, 0.45f, 0.9f));
    shop->SetInteractable(false);
    Text* clicks = Label(UiNode("Clicks", canvas, {0.27f, 0.022f}, {400, 60})->transform(), "Clicked 0", 40, Color::white());

    auto* demo = root->AddComponent<ShowcaseDemo>();
    demo->radial = Filled(canvas, "Timer", {0.6f, 0.3f}, {190, 190}, Image::FillMethod::Radial360, Color(1, 0.8f, 0.1f));
    demo->bar = Filled(canvas, "Fuel", {0.5f, 0.4f}, {960, 40}, Image::FillMethod::Horizontal, Color(0.95f, 0.3f, 0.2f));
    demo->clicks = clicks;
    demo->buttons = {play, shop};  // the disabled one never counts
    BuildSwatches(canvas);
    BuildScrollView(canvas);
}

void BuildJoystick() {
    GameObject* object = GameObject::Create("Joystick");
    object->SetTag("Joystick");
    auto* joystick = object->AddComponent<Joystick>();
    // Worked out once from the screen width at build time, 97.2 pixels at 1080, so a later resize
    // does not change it. The demo's circle is wider than this range.
    joystick->SetHandleRange(0.09f * static_cast<float>(Screen::width()));
    joystick->SetColors(Color(1, 1, 1, 0.6f), Color(1, 1, 1, 0.9f));
    joystick->SetSortingOrder(1);
}

// A stream counting once a second into the log, and a world button whose click bounces it.
void BuildStreamAndWorldButton() {
    auto* emitter = GameObject::Create("Emitter")->AddComponent<Emitter>();
    GameObject::Create("Receiver")->AddComponent<Receiver>()->Emitter = emitter;

    GameObject* environment = FlatObject("EnvironmentButtons", {-3.9f, 7.0f, 0});
    auto* animator = environment->AddComponent<Animator>();
    animator->AddState("Idle");
    Transform* bounced = &environment->transform();
    // The sine gives a scale of 1 at t = 0, 1.3 at 0.5 and 1 again at 1. The clip holds a raw
    // pointer to the transform of the object that owns the animator, so the two go together.
    animator->AddState("Play", AnimationClip(0.4f, false, [bounced](float t) {
        const float grow = 1.0f + 0.3f * std::sin(t * 3.14159265f);
        bounced->SetLocalScale({grow, grow, 1.0f});
    }));
    GameObject* button = FlatObject("Button", {0, 0, 0});
    // A child of the animated object, so it swells with it while keeping its own scale, set next.
    button->transform().SetParent(bounced, false);
    // Takes the 64-pixel cell as 0.64 units wide and brings it to 0.6.
    button->transform().SetLocalScale(glm::vec3(0.6f / 0.64f));
    auto* sprite = button->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Texture2D::LoadResource("sprites/glyphs"), Rect(256, 0, 64, 64)));  // the star
    sprite->color = kPalette[4];
    button->AddComponent<SpriteButton>();
    // Added last, when the Animator and the child button are already in place.
    environment->AddComponent<EnvironmentButtons>();
}

}  // namespace

void BuildShowcaseScene(Scene& /*scene*/) {
    BuildBoard();
    BuildTileNumbers();
    BuildFlatWorld();
    BuildCanvas();
    BuildJoystick();
    BuildStreamAndWorldButton();
}
