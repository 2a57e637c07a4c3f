/*
 * Makes the template for the fluid drops and loads the two textures that cells are drawn with. A
 * drop is one object with a dynamic body, a circle collider, a sprite and a FluidParticle; its
 * sprite is one local unit wide, so the object's scale alone sets its size.
 */
#include "app/templates/TargetTemplates.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "app/templates/PlayLayers.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/FluidParticle.h"
#include "game/play/Tags.h"

namespace {

// A sprite one local unit wide, whatever the texture's size.
std::shared_ptr<Sprite> UnitSprite(const std::string& texture) {
    auto loaded = Texture2D::LoadResource(texture);
    // Pixels per unit equal the texture's width, so 64 pixels give 64 / 64 = 1 unit. The lower
    // bound of 1 avoids a zero for an empty texture.
    return Sprite::Create(loaded, static_cast<float>(std::max(1, loaded->width())));
}

}  // namespace

Template<FluidParticle> TargetTemplates::Fluid(float dropSize) {
    auto sprite = UnitSprite("sprites/drop");
    return Template<FluidParticle>([sprite, dropSize] {
        GameObject* object = GameObject::Create("Fluid");
        object->SetTag(Tags::FLUID);
        object->SetLayer(PlayLayers::Fluid);
        object->transform().SetLocalScale(glm::vec3(dropSize));
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetDrag(2.0f);  // a thick fluid: drops pour down instead of dropping like stones
        // The radius is smaller than the sprite's half width of 0.5, so the pictures of touching
        // drops overlap.
        object->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->sortingOrder = GameSceneLayout::Order::Fluid;
        auto* fluid = object->AddComponent<FluidParticle>();
        fluid->SetSpriteRenderer(renderer);
        return fluid;
    });
}

std::shared_ptr<Texture2D> TargetTemplates::MainCellLook() { return Texture2D::LoadResource("sprites/target_pixel"); }

std::shared_ptr<Texture2D> TargetTemplates::HardCellLook() { return Texture2D::LoadResource("sprites/target_hard"); }
