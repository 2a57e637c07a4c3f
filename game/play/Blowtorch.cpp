/*
 * Turns the flame's pivot with the player's input and passes a skin's effects and sprite to the
 * gun, using the parts given to SetParts.
 */
#include "game/play/Blowtorch.h"

#include "engine/core/Transform.h"
#include "game/play/Gun.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/SkinData.h"

void Blowtorch::SetParts(Gun* gun, Transform* pivotTransform) {
    _gun = gun;
    _pivotTransform = pivotTransform;
}

void Blowtorch::WeaponStart() {
    Weapon::WeaponStart();
    // The turning is set up against straight up, (0, 1), before Update applies input.
    if (_pivotTransform) SetupRotationToDirection(*_pivotTransform, {0.0f, 1.0f});
}

void Blowtorch::Update() {
    if (_pivotTransform && FlameTurns()) UpdateRotationWithInput(*_pivotTransform);
}

void Blowtorch::UpdateSkin(const SkinData* skinData) {
    // A null skin or another weapon's skin fails the cast, and the gun keeps its present look.
    const auto* skin = dynamic_cast<const BlowtorchSkinData*>(skinData);
    if (!skin || !_gun) return;
    _gun->UpdateRenderers(TemplateCatalog::GetOptional<GameObject>(skin->FlameParticleEffecTemplate),
                          TemplateCatalog::GetOptional<GameObject>(skin->FlameDamageParticleEffecTemplate),
                          skin->BlowtorchSprite);
}
