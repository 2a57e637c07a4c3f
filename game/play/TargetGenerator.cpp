#include "game/play/TargetGenerator.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/TargetParticle.h"
#include "game/settings/GameSettings.h"

namespace {

bool OpaqueAt(const Texture2D& texture, int x, int y) {
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return false;
    return texture.GetPixel(x, y).a > 0.0f;
}

}  // namespace

TargetParticle* TargetGenerator::TargetAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return nullptr;
    return _targetParticles[static_cast<size_t>(x) * _height + y].get();
}

void TargetGenerator::Start() { Generate(); }

void TargetGenerator::Generate() {
    const std::shared_ptr<::Texture2D> texture = Texture2D();
    if (!texture) {
        OnTargetsGenerated(0);
        return;
    }
    const float cellSize = 1.0f / static_cast<float>(Resolution());
    _width = texture->width();
    _height = texture->height();
    _targetParticles.assign(static_cast<size_t>(_width) * _height, Ref<TargetParticle>());
    const bool borderOnly = ObjectExtensions::GameSettings(this).TargetParticleEnableBorderCollidersOnly;
    int count = 0;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const Color pixel = texture->GetPixel(x, y);
            if (!(pixel.a > 0.0f)) continue;
            TargetParticle* target = MakeTarget(pixel, x, y, cellSize);
            if (!target) continue;
            if (borderOnly) DisableColliderIfOnBorder(*texture, *target, x, y);
            ++count;
        }
    }
    OnTargetsGenerated(count);
}

TargetParticle* TargetGenerator::MakeTarget(Color pixel, int x, int y, float cellSize) {
    TargetParticle* target = Instantiate(_targetParticleTemplate, &transform());
    if (!target) return nullptr;
    target->Setup(x, y, FixedHeatColor());
    _targetParticles[static_cast<size_t>(x) * _height + y] = target;
    target->OnKilled().Add([this](TargetParticle* killed) { OnTargetKilled(killed); });
    Transform& t = target->transform();
    t.SetLocalPosition({cellSize * 0.5f + cellSize * x, cellSize * 0.5f + cellSize * y, 0.0f});
    t.SetLocalScale(glm::vec3(cellSize));
    target->SetColor(pixel);
    return target;
}

// Only a target that borders a transparent or missing pixel can be reached first; the rest wait
// for a neighbour to die.
void TargetGenerator::DisableColliderIfOnBorder(const ::Texture2D& texture2D, TargetParticle& targetParticle, int x,
                                                int y) {
    const bool inner = OpaqueAt(texture2D, x, y - 1) && OpaqueAt(texture2D, x, y + 1) &&
                       OpaqueAt(texture2D, x - 1, y) && OpaqueAt(texture2D, x + 1, y);
    targetParticle.SetCollidersEnabled(!inner);
}

void TargetGenerator::EnableNeighboorParticles(const TargetParticle& targetParticle) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            TargetParticle* neighbour = TargetAt(targetParticle.PositionIndexX() + dx, targetParticle.PositionIndexY() + dy);
            if (neighbour && neighbour != &targetParticle && neighbour->gameObject().activeSelf())
                neighbour->SetCollidersEnabled(true);
        }
}

void TargetGenerator::OnTargetKilled(TargetParticle* targetParticle) {
    if (targetParticle && ObjectExtensions::GameSettings(this).TargetParticleEnableBorderCollidersOnly)
        EnableNeighboorParticles(*targetParticle);
}
