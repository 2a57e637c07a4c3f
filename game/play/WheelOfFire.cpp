/*
 * Turns a wheel of guns through one shared pivot and passes a skin's sprites and flames on to the
 * wheel and its guns.
 */
#include "game/play/WheelOfFire.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Gun.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/SkinData.h"

void WheelOfFire::SetParts(SpriteRenderer* wheelRenderer, std::vector<Gun*> guns, Transform* pivotTransform) {
    _wheelRenderer = wheelRenderer;
    _guns = std::move(guns);
    _pivotTransform = pivotTransform;
}

void WheelOfFire::WeaponStart() {
    Weapon::WeaponStart();
    // The wheel starts pointing straight up, until input turns it.
    if (_pivotTransform) SetupRotationToDirection(*_pivotTransform, {0.0f, 1.0f});
}

void WheelOfFire::Update() {
    if (_pivotTransform && FlameTurns()) UpdateRotationWithInput(*_pivotTransform);
}

void WheelOfFire::UpdateSkin(const SkinData* skinData) {
    // A null skin or one of another kind fails the cast and leaves the present look untouched.
    const auto* skin = dynamic_cast<const WheelOfFireSkinData*>(skinData);
    if (!skin) return;
    if (_wheelRenderer) _wheelRenderer->SetSprite(skin->WheelSprite);
    // An empty template name gives an empty template, which is still handed to the guns.
    const auto flame = TemplateCatalog::GetOptional<GameObject>(skin->FlameParticleEffecTemplate);
    const auto strongFlame = TemplateCatalog::GetOptional<GameObject>(skin->FlameDamageParticleEffecTemplate);
    for (Gun* gun : _guns)
        if (gun) gun->UpdateRenderers(flame, strongFlame, skin->GunSprite);
}
