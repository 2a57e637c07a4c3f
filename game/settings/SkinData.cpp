/*
 * Maps JSON field names to the members of the skin records. The derived kinds run the base version
 * first on the same reader, so one pass covers shared and own fields, and the reader knows all
 * their names when it looks for unknown ones.
 */
#include "game/settings/SkinData.h"

#include "game/settings/SettingsReader.h"

void SkinData::ReadFields(SettingsReader& reader) {
    reader.Read("ID", ID);
    // A price outside the range is logged and clamped: -5 becomes 0.
    reader.Read("Price", Price, 0, 1000000000);
    reader.Read("GameAchievement", GameAchievement);
    reader.Read("ShowUnlockUI", ShowUnlockUI);
    reader.Read("ShowUnlockProgressUI", ShowUnlockProgressUI);
    // A null or a texture that fails to load leaves the sprite empty.
    reader.ReadSprite("ArmSprite", ArmSprite);
    reader.ReadSprite("JointSprite", JointSprite);
    reader.Read("Name", Name);
    reader.ReadSprite("SpriteUI", SpriteUI);
    reader.ReadSprite("SpriteProgressUI", SpriteProgressUI);
}

void BlowtorchSkinData::ReadFields(SettingsReader& reader) {
    SkinData::ReadFields(reader);
    reader.ReadSprite("BlowtorchSprite", BlowtorchSprite);
    reader.Read("FlameParticleEffecTemplate", FlameParticleEffecTemplate);
    reader.Read("FlameDamageParticleEffecTemplate", FlameDamageParticleEffecTemplate);
}

void WheelOfFireSkinData::ReadFields(SettingsReader& reader) {
    SkinData::ReadFields(reader);
    reader.ReadSprite("GunSprite", GunSprite);
    reader.Read("FlameParticleEffecTemplate", FlameParticleEffecTemplate);
    reader.Read("FlameDamageParticleEffecTemplate", FlameDamageParticleEffecTemplate);
    reader.ReadSprite("WheelSprite", WheelSprite);
}
