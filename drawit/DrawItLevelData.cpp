/*
 * Reads one picture's settings and turns its pixel size into world units, one tile per pixel.
 */
#include "drawit/DrawItLevelData.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/settings/SettingsReader.h"

// Resolution 8 gives tiles 1.25 units wide.
float DrawItLevelData::StepSize() const { return 10.0f / static_cast<float>(Resolution); }

// At resolution 8 a 16 by 16 texture gives 1.25 + 20 = 21.25 units each way; without a texture one
// tile's size remains.
glm::vec2 DrawItLevelData::WorldSize() const {
    const float s = StepSize();
    const float w = Texture ? static_cast<float>(Texture->width()) : 0.0f;
    const float h = Texture ? static_cast<float>(Texture->height()) : 0.0f;
    return {s + s * w, s + s * h};
}

std::shared_ptr<::Sprite> DrawItLevelData::Sprite() const {
    return Texture ? Sprite::Create(Texture) : nullptr;
}

std::shared_ptr<::Sprite> DrawItLevelData::DisabledSprite() const {
    return BlurredTexture ? Sprite::Create(BlurredTexture) : nullptr;
}

void DrawItLevelData::ReadFields(SettingsReader& reader) {
    reader.ReadEnum("Id", Id, ParseDrawItLevelId);
    reader.Read("Resolution", Resolution);
    // StepSize divides by Resolution, so zero must not get through.
    if (Resolution <= 0) {
        reader.Error("Resolution", "must be above 0, not " + std::to_string(Resolution) + "; using 8");
        Resolution = 8;
    }
    reader.ReadTexture("Texture", Texture);
    reader.ReadTexture("BlurredTexture", BlurredTexture);
}
