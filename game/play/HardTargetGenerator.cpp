/*
 * Supplies the hard layer's texture, cell rules and reactions to the cell grid that
 * TargetGenerator runs. The level's hard picture is resampled on the first request, shared by
 * later ones and released once the targets are generated. When a cell dies, it leaves an effect
 * and either melts or vanishes; killed targets and the generated total are reported to the
 * GameManager.
 */
#include "game/play/HardTargetGenerator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/TemplateCatalog.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

std::shared_ptr<::Texture2D> HardTargetGenerator::Texture2D() {
    if (_resizedTexture) return _resizedTexture;
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    if (!level || !level->HardTargetTexture) return nullptr;
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    // In floating point: with the usual 1 and 2 an integer division would give an empty texture.
    const float ratio = static_cast<float>(settings.HardTargetResolution) /
                        static_cast<float>(settings.LogicTargetResolutionDefault);
    // The main picture's size, so that both layers span the same area.
    const int mainWidth = level->Texture ? level->Texture->width() : 0;
    const int mainHeight = level->Texture ? level->Texture->height() : 0;
    // Rounded down to whole pixels: with a ratio of 0.5, a main width of 33 gives 16. Without a
    // main picture both sizes are 0.
    const int width = static_cast<int>(std::floor(ratio * static_cast<float>(mainWidth)));
    const int height = static_cast<int>(std::floor(ratio * static_cast<float>(mainHeight)));
    _resizedTexture = Resize(*level->HardTargetTexture, width, height);
    return _resizedTexture;
}

std::shared_ptr<::Texture2D> HardTargetGenerator::Resize(const ::Texture2D& texture2D, int targetX, int targetY) {
    auto resized = texture2D.ResampledCopy(targetX, targetY);
    resized->Apply();
    return resized;
}

// The same setting is the numerator of the ratio in Texture2D, so cell size and pixel count change
// together.
int HardTargetGenerator::Resolution() const { return ObjectExtensions::GameSettings(this).HardTargetResolution; }

// The level's own heat colour is for its main picture only.
Color HardTargetGenerator::FixedHeatColor() { return ObjectExtensions::GameSettings(this).TargetHeatColor; }

float HardTargetGenerator::Hp() const { return HardTargetParticle::Hp(); }
float HardTargetGenerator::RegenerationPerSecond() const { return HardTargetParticle::RegenerationPerSecond(); }

// Glow counts the opposite way: a share of 0.25 becomes a factor of 0.75, and a negative share
// exceeds 1 and so reaches the overkill glow.
Color HardTargetGenerator::HeatColor(Color original, float share) const {
    return HardTargetParticle::Glow(original, GetHeatColor(), 1.0f - share);
}

void HardTargetGenerator::OnParticleKilled(int x, int y) {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    // An empty name turns the effect off; the cell is still melted or destroyed below.
    if (!settings.HardTargetDestroyEffect.empty()) {
        GameObject* effect = Instantiate(TemplateCatalog::Get<GameObject>(settings.HardTargetDestroyEffect),
                                         CellPosition(x, y), transform().rotation());
        if (effect) Object::Destroy(effect, 3.0f);
    }
    if (settings.HardTargetShouldGenerateParticleWhenMelted) MeltParticle(x, y);
    else DestroyParticle(x, y);
}

void HardTargetGenerator::OnTargetKilled(int x, int y) {
    TargetGenerator::OnTargetKilled(x, y);
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnHardResourceDetached();
}

// The resampled copy belongs to this generator, so it is destroyed here, and the reset makes a
// later Texture2D call build a new one instead of returning the destroyed one.
void HardTargetGenerator::OnTargetsGenerated(int numberOfTargets) {
    if (_resizedTexture) Object::Destroy(_resizedTexture.get());
    _resizedTexture.reset();
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnHardTargetGenerated(numberOfTargets);
}
