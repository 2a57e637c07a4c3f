#include "game/play/MainTargetGenerator.h"

#include "engine/render/Texture2D.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

std::shared_ptr<::Texture2D> MainTargetGenerator::Texture2D() {
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    return level ? level->Texture : nullptr;
}

int MainTargetGenerator::Resolution() const { return ObjectExtensions::GameSettings(this).LogicTargetResolutionDefault; }

Color MainTargetGenerator::FixedHeatColor() const {
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    if (level && level->UseLevelSpecificHeatColor) return level->HeatColor;
    return ObjectExtensions::GameSettings(this).TargetHeatColor;
}

void MainTargetGenerator::OnTargetKilled(TargetParticle* targetParticle) {
    TargetGenerator::OnTargetKilled(targetParticle);
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnMainResourceDetached();
}

void MainTargetGenerator::OnTargetsGenerated(int numberOfTargets) {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->OnMainTargetGenerated(numberOfTargets);
}
