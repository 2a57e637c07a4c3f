#include "game/play/HardTargetParticle.h"

#include "engine/render/Renderer.h"
#include "game/play/Health.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/GameSettings.h"

float HardTargetParticle::Hp() const { return Settings().HardTargetParticleInitialHp; }
float HardTargetParticle::RegenerationPerSecond() const { return Settings().HardTargetHpRegenerationPerSecond; }

void HardTargetParticle::HeatParticle() {
    if (!Renderer()) return;
    Material& material = Renderer()->material();
    material.SetColor("_HeatColor", GetHeatColor());
    // Not clamped: an overkilling hit glows past the heat colour.
    material.SetFloat(SHADER_PARAMETER_INTERPOLATOR_FACTOR, 1.0f - Health()->CurrentHp() / Health()->Hp());
}

void HardTargetParticle::OnParticleKilled() {
    const GameSettings& settings = Settings();
    if (!settings.HardTargetDestroyEffect.empty()) {
        GameObject* effect = Instantiate(TemplateCatalog::Get<GameObject>(settings.HardTargetDestroyEffect),
                                         transform().position(), transform().rotation());
        if (effect) Object::Destroy(effect, 3.0f);
    }
    if (settings.HardTargetShouldGenerateParticleWhenMelted) MeltParticle();
    else DestroyParticle();
}
