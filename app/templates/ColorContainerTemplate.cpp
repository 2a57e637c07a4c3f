/*
 * Assembles a paint jar: a static body with the jar picture, a fill that rises from its bottom, a
 * landing collider, a drop spawn point and a glyph. Sprites and the drop template are prepared
 * once and captured by value, and the inner function builds a fresh hierarchy per jar. The
 * container component comes last because it is handed pointers to the parts made before it.
 */
#include "app/templates/ColorContainerTemplate.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/PlayLayers.h"
#include "bridge/DrawItBridgeColorContainer.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/Tags.h"

namespace {

using Order = GameSceneLayout::Order;

// A jar in world units, its centre at the container's origin.
constexpr glm::vec2 kJarSize{0.8f, 1.2f};
// These heights are measured from the jar's centre. A full fill reaches from -0.5 to 0.4, inside a
// jar that ends at 0.6, and drops start at 0.85, clear of the rim.
constexpr float kFillBottom = -0.5f;
constexpr glm::vec2 kFillSize{0.6f, 0.9f};
constexpr float kDropSpawnHeight = 0.85f;
constexpr float kDropSize = 0.2f;
constexpr float kGlyphSize = 0.4f;
constexpr float kGlyphHeight = -0.12f;

// The scale comes from the width alone, so the height follows the texture's own proportions and
// `size` should share them: 80 x 120 pixels at a width of 0.8 give 100 pixels per unit and a
// height of 1.2.
std::shared_ptr<Sprite> SpriteOfSize(const char* texture, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    auto loaded = Texture2D::LoadResource(texture);
    const glm::vec2 pixels(static_cast<float>(loaded->width()), static_cast<float>(loaded->height()));
    return Sprite::Create(loaded, Rect(0, 0, pixels.x, pixels.y), pivot, pixels.x / size.x);
}

// Sets the layer on the child itself, so the landing collider ends up on the container's layer
// too.
GameObject* Child(const char* name, Transform& parent, glm::vec2 localPosition) {
    GameObject* object = GameObject::Create(name, &parent);
    object->SetLayer(PlayLayers::ColorContainer);
    object->transform().SetLocalPosition(glm::vec3(localPosition, 0.0f));
    return object;
}

SpriteRenderer* AddSprite(GameObject& object, std::shared_ptr<Sprite> sprite, int order) {
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->sortingOrder = order;
    return renderer;
}

// A small drop that falls under 2D physics and touches nothing but the landing colliders.
Template<SpriteRenderer> DropTemplate() {
    auto sprite = SpriteOfSize("sprites/drop", {kDropSize, kDropSize});
    return Template<SpriteRenderer>([sprite] {
        GameObject* object = GameObject::Create("Drop");
        object->SetTag(Tags::DROP);
        object->SetLayer(PlayLayers::ColorDrop);
        auto* renderer = AddSprite(*object, sprite, Order::ColorDrop);
        object->AddComponent<Rigidbody2D>();
        // A radius of 0.08, a little inside the 0.2 wide picture.
        object->AddComponent<CircleCollider2D>()->SetRadius(kDropSize * 0.4f);
        return renderer;
    });
}

}  // namespace

// `settings` must not be null: it is read each time a jar is made. The template and the jars'
// parts hold shared pointers to it.
Template<DrawItBridgeColorContainer> ColorContainerTemplate(std::shared_ptr<const DrawItBridgeSettings> settings) {
    auto jar = SpriteOfSize("sprites/color_container", kJarSize);
    // The pivot at the bottom centre makes a change of vertical scale grow the paint upwards from
    // the jar's floor.
    auto fill = SpriteOfSize("sprites/color_container_fill", kFillSize, {0.5f, 0.0f});
    Template<SpriteRenderer> drop = DropTemplate();
    return Template<DrawItBridgeColorContainer>([=] {
        GameObject* root = GameObject::Create("ColorContainer");
        root->SetLayer(PlayLayers::ColorContainer);
        // The landing collider reports its collisions to the container through this body.
        root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        AddSprite(*root, jar, Order::ColorJar);
        GameObject* fillObject = Child("Fill", root->transform(), {0.0f, kFillBottom});
        auto* fillRenderer = AddSprite(*fillObject, fill, Order::ColorFill);
        // A child of the fill, so it follows the surface as the fill is scaled: at half height it
        // is 0.45 above the bottom, not 0.9.
        GameObject* top = Child("TopOfFill", fillObject->transform(), {0.0f, kFillSize.y});
        GameObject* spawn = Child("DropSpawn", root->transform(), {0.0f, kDropSpawnHeight});
        GameObject* glyph = Child("Glyph", root->transform(), {0.0f, kGlyphHeight});
        // Gets no sprite here; the renderer is passed to the container below.
        auto* glyphRenderer = glyph->AddComponent<SpriteRenderer>();
        glyphRenderer->sortingOrder = Order::ColorGlyph;
        // Takes a glyph as 0.64 units wide and brings it to 0.4, a scale of 0.625.
        glyph->transform().SetLocalScale(glm::vec3(kGlyphSize / 0.64f, kGlyphSize / 0.64f, 1.0f));
        // The collider's top edge is the top of the fill: it sits that distance below it.
        GameObject* landing = Child("DropCollider", root->transform(), {0.0f, kFillBottom});
        auto* collider = landing->AddComponent<BoxCollider2D>();
        // The box is centred on its object, so half of the doubled height lies above it. A
        // distance of 0.1 gives a box from -0.6 to -0.4, with its top edge 0.1 above the fill's
        // bottom.
        collider->SetSize({kFillSize.x, 2.0f * settings->ColorContainerColliderToTopDistance()});
        auto* container = root->AddComponent<DrawItBridgeColorContainer>();
        container->SetParts({.fillTransform = &fillObject->transform(),
                             .dropSpawnTransform = &spawn->transform(),
                             .topOfFill = &top->transform(),
                             .fillRenderer = fillRenderer,
                             .dropCollider2D = collider,
                             .dropTemplate = drop,
                             .glyphRenderer = glyphRenderer,
                             .settings = settings});
        return container;
    });
}
