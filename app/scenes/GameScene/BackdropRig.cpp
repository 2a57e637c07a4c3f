#include "app/scenes/GameScene/BackdropRig.h"

#include <string>

#include "app/scenes/GameScene/CameraRig.h"
#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/scenes/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/rig/ParallaxLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldCanvasRenderer.h"

namespace {

using Order = GameSceneLayout::Order;

const Color kSkyTop{0.08f, 0.08f, 0.17f, 1.0f};
const Color kSkyBottom{0.36f, 0.22f, 0.42f, 1.0f};
const Color kGlow{1.0f, 0.55f, 0.62f, 0.3f};
const Color kStars{1.0f, 0.96f, 0.86f, 0.75f};
const Color kFarHills{0.24f, 0.18f, 0.36f, 1.0f};  // paler: further off
const Color kNearHills{0.14f, 0.11f, 0.24f, 1.0f};

GameObject* Layer(const char* name, glm::vec3 position, glm::vec2 view, float viewSize, float depth) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<ParallaxLayer>(view, viewSize, depth);
    return object;
}

void AddSprite(GameObject& object, const std::string& texture, float width, Color color, int order) {
    auto loaded = Texture2D::LoadResource(texture);
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(loaded, static_cast<float>(loaded->width()) / width));
    renderer->color = color;
    renderer->sortingOrder = order;
}

// The sky is the UI's two-colour gradient on a world-space canvas that stays on screen; it is
// cut a good margin larger than the widest view, so the edges never show while the camera moves.
void AddSky(glm::vec2 view, float viewSize) {
    GameObject* sky = Layer("BackdropSky", {view, 30.0f}, view, viewSize, 1.0f);
    sky->AddComponent<WorldCanvasRenderer>()->sortingOrder = Order::Sky;  // the canvas would add one at order 0
    auto* canvas = sky->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    const float height = viewSize * 2.0f * 1.3f;
    canvas->rectTransform().SetSizeDelta({height * Screen::WidestAspect * 1.3f, height});
    ScreenWidgets::AddGradient(*ScreenWidgets::Fill("Gradient", sky->transform()), kSkyTop, kSkyBottom);
}

}  // namespace

void BuildBackdropRig() {
    using L = GameSceneLayout;
    using F = CameraRigFraming;
    // The menu's view of a picture filling its box: the layers stand where they are placed here
    // when the camera shows that, and trail it from there.
    const float boxMiddle = L::PictureBottom + L::PictureHeight * 0.5f;
    const glm::vec2 view{0.0f, boxMiddle - (F::MenuArea.center().y - 0.5f) * 2.0f * F::MenuSize};
    const float size = F::MenuSize;
    AddSky(view, size);
    AddSprite(*Layer("BackdropGlow", {0.0f, L::PictureBottom + 1.0f, 28.0f}, view, size, 0.7f), "sprites/drop",
              22.0f, kGlow, Order::Glow);
    AddSprite(*Layer("BackdropStars", {0.0f, L::PictureBottom + 12.0f, 26.0f}, view, size, 0.85f),
              "backdrop/stars", 24.0f, kStars, Order::Stars);
    // Placed by their middles: the far crest rolls 2 units above the middle of its image, about
    // the picture's foot; the near one 6.6 units, behind the PLAY button and the converter.
    AddSprite(*Layer("BackdropFarHills", {0.0f, L::PictureBottom - 1.0f, 24.0f}, view, size, 0.5f),
              "backdrop/hills_far", 40.0f, kFarHills, Order::FarHills);
    AddSprite(*Layer("BackdropNearHills", {0.0f, L::ConverterMouth + 3.5f - 6.6f, 22.0f}, view, size, 0.25f),
              "backdrop/hills_near", 40.0f, kNearHills, Order::NearHills);
}
