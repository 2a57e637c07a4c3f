/*
 * Runs a bomb from spawning to removal. Setup fixes the type and makes the pointer, and Start
 * builds the parts and counts them. The parts then report back through two callbacks, whose counts
 * are compared with that total: all killed leads to an explosion and removal, all lost to removal
 * alone. Update moves falling bombs, and OnDestroy clears up what lives outside the bomb's own
 * object.
 */
#include "game/play/Bomb.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/BombParticle.h"
#include "game/play/TargetGenerator.h"
#include "game/play/TargetGrids.h"
#include "game/play/PointerBombUI.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr float kExplosionEffectLifetime = 3.0f;

bool Contains(const std::vector<BombType>& types, BombType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A free function has no caller to pass, and the lookup ignores it, so null will do.
const GameSettings& Settings() { return ObjectExtensions::GameSettings(nullptr); }

}  // namespace

void Bomb::SetParts(Parts parts) {
    _targetLayer = parts.targetLayer;
    _bombParticleTemplate = std::move(parts.bombParticleTemplate);
    _pointerUITemplate = std::move(parts.pointerUITemplate);
}

bool Bomb::InGame() const {
    const GameManager* game = ObjectExtensions::GameManager(this);
    return game && game->GameState() == GameState::Game;
}

void Bomb::Setup(BombType bombType) {
    _bombType = bombType;
    switch (bombType) {
        case BombType::Static:
            // The pulse runs between the present scale and that scale times the multiplier, so a
            // scale set earlier is kept. With -1 loops it never ends by itself; OnDestroy kills
            // it.
            Tweens::Scale(transform(), transform().localScale() * Settings().BombStaticBounceSizeMultiplier,
                          Settings().BombStaticBounceDuration)
                .SetEase(Ease::InSine)
                .SetLoops(-1, LoopType::Yoyo);
            break;
        case BombType::Falling:
            break;
        default:
            Debug::LogError("Unexpected BombType!");
    }
    Report::Write("bomb", {{"event", "spawned"}, {"type", BombTypeName(bombType)}});
    UpdatePointer();
}

void Bomb::Start() { BuildParts(); }

// Parts are centred on the bomb, one per opaque pixel of the shared picture.
void Bomb::BuildParts() {
    const auto& texture = Settings().BombTexture;
    if (!texture) return;
    // Side of one part in local units: a resolution of 10 gives 0.1. The floor of 1 prevents a
    // division by zero.
    const float c = 1.0f / static_cast<float>(std::max(1, Settings().BombTargetParticleResolutionDefault));
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    for (int x = 0; x < texture->width(); ++x)
        for (int y = 0; y < texture->height(); ++y) {
            const Color pixel = texture->GetPixel(x, y);
            // Transparent pixels make no part and are left out of the total, otherwise the counts
            // could never reach it.
            if (pixel.a <= 0.0f) continue;
            BombParticle* part = Instantiate(_bombParticleTemplate, &transform());
            // If no part can be made, building stops, and the total covers just the parts that
            // exist.
            if (!part) return;
            part->OnKilled().Add([this](TargetParticle* killed) { OnBombTargetKilled(killed); });
            part->OnLost().Add([this] { OnBombTargetLost(); });
            // Half a cell is added and half the picture taken away. With c = 0.1 and a width of 4,
            // x = 0 lands at 0.05 - 0.2 = -0.15 and x = 3 at 0.15, so the row is centred on the
            // bomb.
            part->transform().SetLocalPosition({c * 0.5f - w * c * 0.5f + c * static_cast<float>(x),
                                                c * 0.5f - h * c * 0.5f + c * static_cast<float>(y), 0.0f});
            part->transform().SetLocalScale(glm::vec3(c));
            part->SetColor(pixel);
            part->Setup(x, y, Settings().BombHeatColor);
            ++_totalTargets;
        }
}

void Bomb::Update() {
    switch (_bombType) {
        case BombType::Static:
            break;
        case BombType::Falling:
            // Scaled by frame time, so the fall does not depend on the frame rate: speed 2 over
            // 0.02 s moves 0.04 down. Outside Game the bomb hangs still.
            if (InGame()) transform().Translate({0.0f, -Settings().BombFallingSpeed * Time::deltaTime(), 0.0f});
            break;
        default:
            Debug::LogError("Unexpected BombType!");
    }
}

void Bomb::OnBombTargetKilled(TargetParticle* /*part*/) {
    ++_killedTargets;
    // Kills outside Game are counted but do not set the bomb off. Of 12 parts, the twelfth kill
    // does so if it comes during play.
    if (!InGame() || _killedTargets < _totalTargets) return;
    Explode();
    Remove();
}

void Bomb::OnBombTargetLost() {
    // Kept apart from the killed count: the two are never added together, and each is compared
    // with the full total.
    ++_lostTargets;
    if (_lostTargets < _totalTargets) return;
    Report::Write("bomb", {{"event", "lost"}, {"type", BombTypeName(_bombType)}});
    Remove();
}

void Bomb::Remove() {
    // Switched off first, so the bomb is out of play at once whenever the destruction itself takes
    // effect.
    gameObject().SetActive(false);
    Object::Destroy(&gameObject());
}

void Bomb::Explode() {
    const glm::vec3 centre = transform().position();
    const float radius = Settings().BombExplosionRadius;
    Report::Write("bomb", {{"event", "exploded"}, {"type", BombTypeName(_bombType)}});
    // Pictures are damaged through their grids, not their colliders. The loop runs over a copy of
    // the list, so damage that changes the original cannot upset it.
    if (const TargetGrids* grids = gameObject().scene()->FindSystem<TargetGrids>())
        for (TargetGenerator* picture : std::vector<TargetGenerator*>(grids->generators()))
            picture->DamageCircle(glm::vec2(centre), radius, Settings().BombExplosionDamange);
    // Damage to one target may destroy another that is still waiting in this list, so each hit is
    // checked for life before it is used.
    for (Collider2D* hit : Physics2D::OverlapCircleAll(glm::vec2(centre), radius, _targetLayer))
        if (Object::IsAlive(hit))
            if (auto* target = hit->GetComponent<TargetParticle>()) target->TakeDamage(Settings().BombExplosionDamange);
    auto effect = TemplateCatalog::GetOptional<GameObject>(Settings().BombExplosionEffectTemplate);
    if (GameObject* made = Instantiate(effect, centre, transform().rotation())) {
        Object::Destroy(made, kExplosionEffectLifetime);
        // The radius serves as the scale, so an effect one unit in radius grows to the size of the
        // blast: radius 2.5 gives scale 2.5.
        made->transform().SetLocalScale(glm::vec3(radius));
    }
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnBombExploded();
}

void Bomb::UpdatePointer() {
    // The old pointer goes first, so calling Setup again leaves no second one. A type that is not
    // listed for indicators ends with none.
    if (_pointerUI) Object::Destroy(&_pointerUI->gameObject());
    _pointerUI.reset();
    if (!Contains(Settings().BombIndicatorForTypes, _bombType)) return;
    if (PointerBombUI* pointer = Instantiate(_pointerUITemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0))) {
        pointer->Setup(&transform());
        _pointerUI = pointer;
    }
}

// The pointer is not made as a child of the bomb, so it has to be destroyed separately. The pulse
// is stopped too, since it would otherwise go on working on a destroyed transform.
void Bomb::OnDestroy() {
    if (_pointerUI) Object::Destroy(&_pointerUI->gameObject());
    Tweens::Kill(&transform());
}
