#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class Collider2D;
class DrawItBridgeSettings;
class NormalizedColorData;
class SpriteRenderer;

// One colour's jar in the melting scene. A gathered drop of its colour falls in as a small
// visual drop; only when that lands is the colour's stored quantity raised and the fill grown.
// The landing surface rides just under the top of the fill, so a drop counts when it reaches
// the liquid, not the bottom of the jar.
class DrawItBridgeColorContainer final : public Component {
public:
    // What the template wires up. The drop collider must report its collisions to this object
    // (a child collider under this object's rigid body).
    struct Parts {
        Transform* fillTransform = nullptr;
        Transform* dropSpawnTransform = nullptr;
        Transform* topOfFill = nullptr;
        SpriteRenderer* fillRenderer = nullptr;
        Collider2D* dropCollider2D = nullptr;
        Template<SpriteRenderer> dropTemplate;
        SpriteRenderer* glyphRenderer = nullptr;  // shows the colour's glyph; optional
        std::shared_ptr<const DrawItBridgeSettings> settings;
    };
    void SetParts(Parts parts);

    const std::shared_ptr<const NormalizedColorData>& ColorData() const { return _colorData; }
    float CurrentFillPercentage() const;

    void Setup(std::shared_ptr<const NormalizedColorData> colorData);
    // Drops one visual drop from the spawn point; the quantity changes when it lands.
    void IncrementQuantity();

    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(Collision2D& collision) override;

private:
    void SetFillScale(float fraction);
    void PlaceDropCollider();

    Ref<Transform> _fillTransform;
    Ref<Transform> _dropSpawnTransform;
    Ref<Transform> _topOfFill;
    Ref<SpriteRenderer> _fillRenderer;
    Ref<Collider2D> _dropCollider2D;
    Template<SpriteRenderer> _dropTemplate;
    Ref<SpriteRenderer> _glyphRenderer;
    std::shared_ptr<const DrawItBridgeSettings> _settings;
    Tween _fillAnimation;
    std::shared_ptr<const NormalizedColorData> _colorData;
};
