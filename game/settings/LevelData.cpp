/*
 * Fills a level from its JSON, then lets LevelPictureCheck decide whether it can be played.
 */
#include "game/settings/LevelData.h"

#include "engine/render/Texture2D.h"
#include "game/settings/LevelPictureCheck.h"
#include "game/settings/SettingsReader.h"

void LevelData::ReadFields(SettingsReader& reader) {
    reader.Read("UseLevelSpecificMeltMaterial", UseLevelSpecificMeltMaterial);
    reader.Read("MeltMaterial", MeltMaterial);
    reader.Read("UseLevelSpecificHeatColor", UseLevelSpecificHeatColor);
    reader.Read("HeatColor", HeatColor);
    reader.ReadTexture("Texture", Texture);
    reader.ReadTexture("BombTexture", BombTexture);
    reader.ReadTexture("HardTargetTexture", HardTargetTexture);
    // Has to come last: the check looks at all three textures read above and may clear
    // BombTexture.
    _playable = LevelPictureCheck::Check(*this, reader);
}
