/*
 * Puts the weapon, effect and falling bomb templates into TemplateCatalog under their names, each
 * wrapped in a closure that builds a new object when called.
 */
#include "app/templates/MeltingTemplates.h"

#include "app/templates/BombTemplate.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/PlayLayers.h"
#include "app/templates/WeaponTemplates.h"
#include "game/play/Bomb.h"
#include "game/play/TemplateCatalog.h"

namespace {

void RegisterAll(const std::vector<std::pair<std::string, Template<GameObject>>>& named) {
    for (const auto& [name, made] : named) TemplateCatalog::Register(name, [made] { return made.Build(); });
}

}  // namespace

void MeltingTemplates::Register(float pictureScale) {
    // Weapons take a layer mask, not a layer number: layer 8 becomes 1 << 8 = 256.
    RegisterAll(WeaponTemplates::Named(1u << PlayLayers::Target));
    RegisterAll(EffectTemplates::Named());
    TemplateCatalog::Register("FallingBomb", [bomb = BombTemplate(), pictureScale]() -> GameObject* {
        Bomb* made = bomb.Build();
        if (!made) return nullptr;
        made->transform().SetLocalScale(glm::vec3(pictureScale));
        return &made->gameObject();
    });
}
