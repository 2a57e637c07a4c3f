/*
 * Turns landed drops into stored colour and a rising fill. SetParts supplies the scene pieces and
 * Setup the colour, after which IncrementQuantity only spawns a visual drop. The collision handler
 * does the counting through DrawItBridgeCacheManager and starts the fill tween, while Update keeps
 * the landing collider level with the moving surface. Most steps quietly do nothing while a part
 * they need is missing.
 */
#include "bridge/DrawItBridgeColorContainer.h"

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/play/Tags.h"

void DrawItBridgeColorContainer::SetParts(Parts parts) {
    _fillTransform = parts.fillTransform;
    _dropSpawnTransform = parts.dropSpawnTransform;
    _topOfFill = parts.topOfFill;
    _fillRenderer = parts.fillRenderer;
    _dropCollider2D = parts.dropCollider2D;
    _dropTemplate = std::move(parts.dropTemplate);
    _glyphRenderer = parts.glyphRenderer;
    _settings = std::move(parts.settings);
}

float DrawItBridgeColorContainer::CurrentFillPercentage() const {
    if (!_settings || !_colorData) return 0.0f;
    return _settings->GetNormalizedColorFillPercentage(_colorData->GetNormalizedColorType());
}

void DrawItBridgeColorContainer::Setup(std::shared_ptr<const NormalizedColorData> colorData) {
    _colorData = std::move(colorData);
    // A null colour leaves the jar looking as it did, but later drops are neither spawned nor
    // counted.
    if (!_colorData) return;
    if (_fillRenderer) _fillRenderer->color = _colorData->GetColor();
    if (_glyphRenderer) _glyphRenderer->SetSprite(_colorData->Glyph());
    // The fill is set at once, without a tween, and the collider is then placed against the new
    // top.
    SetFillScale(CurrentFillPercentage());
    PlaceDropCollider();
}

void DrawItBridgeColorContainer::SetFillScale(float fraction) {
    if (!_fillTransform) return;
    glm::vec3 scale = _fillTransform->localScale();
    scale.y = fraction;
    _fillTransform->SetLocalScale(scale);
}

void DrawItBridgeColorContainer::IncrementQuantity() {
    if (!_dropSpawnTransform || !_colorData) return;
    SpriteRenderer* drop =
        Instantiate(_dropTemplate, _dropSpawnTransform->position(), _dropSpawnTransform->rotation());
    if (drop) drop->color = _colorData->GetColor();
}

void DrawItBridgeColorContainer::OnCollisionEnter2D(Collision2D& collision) {
    GameObject& drop = collision.gameObject();
    if (!drop.CompareTag(Tags::DROP)) return;
    // The drop is destroyed before the checks below, so one landing in a full jar still
    // disappears, though it adds nothing.
    Object::Destroy(&drop);
    if (!_settings || !_colorData) return;
    const NormalizedColorType type = _colorData->GetNormalizedColorType();
    // With a maximum of 100, a drop landing at 99 is stored and one landing at 100 is not.
    if (DrawItBridgeCacheManager::GetColorQuantity(type) >= _settings->MaxColorStorage()) return;
    DrawItBridgeCacheManager::IncreaseColorQuantity(type, 1);
    // The percentage is asked for after the increase, so the tween aims at the level that includes
    // this drop.
    if (_fillTransform)
        _fillAnimation = Tweens::ScaleY(*_fillTransform, CurrentFillPercentage(), _settings->ColorContainerFillDuration());
}

// The tween moves the top of the fill over several frames, so the collider has to follow it on
// each update.
void DrawItBridgeColorContainer::Update() { PlaceDropCollider(); }

void DrawItBridgeColorContainer::PlaceDropCollider() {
    if (!_dropCollider2D || !_topOfFill || !_settings) return;
    Transform& collider = _dropCollider2D->transform();
    glm::vec3 position = collider.position();
    // Only the height changes; the collider keeps its own x and z.
    position.y = _topOfFill->position().y - _settings->ColorContainerColliderToTopDistance();
    collider.SetPosition(position);
}

void DrawItBridgeColorContainer::OnDestroy() {
    // Stops a running tween from going on scaling the fill once this component is gone.
    _fillAnimation.Kill();
    _fillAnimation = {};
}
