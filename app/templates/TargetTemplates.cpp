#include "app/templates/TargetTemplates.h"

#include "app/templates/PlayLayers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/FluidParticle.h"
#include "game/play/HardTargetParticle.h"
#include "game/play/Health.h"
#include "game/play/MainTargetParticle.h"
#include "game/play/Tags.h"

namespace {

// A sprite one local unit wide, whatever the texture's size.
std::shared_ptr<Sprite> UnitSprite(const std::string& texture) {
    auto loaded = Texture2D::LoadResource(texture);
    return Sprite::Create(loaded, static_cast<float>(std::max(1, loaded->width())));
}

template <class T>
T* BuildTarget(const std::shared_ptr<Sprite>& sprite, const std::shared_ptr<Material>& material, int order,
               const Template<FluidParticle>& fluid) {
    GameObject* object = GameObject::Create("Target");
    object->SetTag(Tags::TARGET_PARTICLE);
    object->SetLayer(PlayLayers::Target);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    if (material) renderer->SetSharedMaterial(material);
    renderer->sortingOrder = order;
    auto* collider = object->AddComponent<BoxCollider2D>();
    collider->SetIsTrigger(true);
    auto* health = object->AddComponent<Health>();
    T* target = object->AddComponent<T>();
    target->SetParts({renderer, collider, health, fluid});
    return target;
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
        object->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->sortingOrder = PlayLayers::FluidOrder;
        auto* fluid = object->AddComponent<FluidParticle>();
        fluid->SetSpriteRenderer(renderer);
        return fluid;
    });
}

Template<TargetParticle> TargetTemplates::MainTarget(Template<FluidParticle> fluid) {
    auto sprite = UnitSprite("sprites/target_pixel");
    return Template<TargetParticle>([sprite, fluid = std::move(fluid)]() -> TargetParticle* {
        return BuildTarget<MainTargetParticle>(sprite, nullptr, PlayLayers::PictureOrder, fluid);
    });
}

Template<TargetParticle> TargetTemplates::HardTarget(Template<FluidParticle> fluid) {
    auto sprite = UnitSprite("sprites/target_hard");
    auto material = Material::Create(ShaderKind::HeatBlend);
    return Template<TargetParticle>([sprite, material, fluid = std::move(fluid)]() -> TargetParticle* {
        return BuildTarget<HardTargetParticle>(sprite, material, PlayLayers::HardPictureOrder, fluid);
    });
}
