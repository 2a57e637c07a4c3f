/*
 * Makes coins that start their own animation on creation, sharing one sprite loaded with the
 * template.
 */
#include "app/templates/CoinTemplate.h"

#include "app/scenes/GameScene/GameSceneLayout.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "game/play/Coin.h"

namespace {

constexpr float kCoinWidth = 0.8f;  // world units

}  // namespace

Template<Coin> CoinTemplate() {
    auto texture = Texture2D::LoadResource("sprites/coin");
    // Pixels per unit chosen so that any texture comes out 0.8 units wide: 64 pixels give 80.
    auto sprite = Sprite::Create(texture, static_cast<float>(texture->width()) / kCoinWidth);
    return Template<Coin>([sprite] {
        GameObject* object = GameObject::Create("Coin");
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->sortingOrder = GameSceneLayout::Order::Coin;
        // Relative, so 1.6 is a rise and not a target height.
        Tweens::MoveY(object->transform(), 1.6f, 0.7f).SetEase(Ease::OutBack).SetRelative();
        // Starts half a second after the hop ends and is done at 1.7 seconds.
        Tweens::Scale(object->transform(), 0.0f, 0.5f).SetDelay(1.2f).SetEase(Ease::InBack);
        return object->AddComponent<Coin>();
    });
}
