/*
 * Judges a level's pictures once they are loaded and logs each finding under the field it
 * concerns. The main picture goes first, because the hard layer and the bomb map are measured
 * against it. Only a fault in the main picture makes the level unplayable; a hard layer of the
 * wrong size is merely reported, and a bomb map of the wrong size is taken off the level.
 */
#include "game/settings/LevelPictureCheck.h"

#include <set>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"
#include "game/settings/LevelData.h"
#include "game/settings/SettingsReader.h"

namespace {

std::string Size(const Texture2D& texture) {
    return std::to_string(texture.width()) + " x " + std::to_string(texture.height()) + " pixels";
}

// Every pixel either melts (opaque) or is not there (transparent); between, the author slipped.
int CountHalfTransparent(const std::vector<Color32>& pixels) {
    int count = 0;
    // Adds one for each alpha from 1 to 254; 0 and 255 add nothing.
    for (const Color32& pixel : pixels) count += pixel.a != 0 && pixel.a != 255;
    return count;
}

// Returns false for a size out of bounds or a picture without visible pixels. The later findings
// are only logged and still return true.
bool CheckPicture(const Texture2D& picture, const SettingsReader& reader) {
    const int width = picture.width(), height = picture.height();
    // Tested before the pixels are fetched, so an oversized picture is never copied out. A 300 x
    // 40 picture stops here; a 200 x 40 one goes on and is only reported as larger than the drawn
    // sizes.
    if (width <= 0 || height <= 0 || width > LevelPictureCheck::kLargestSide || height > LevelPictureCheck::kLargestSide) {
        reader.Error("Texture", "is " + Size(picture) + "; a side of at most " +
                                    std::to_string(LevelPictureCheck::kLargestSide) + " can be played; the level is skipped");
        return false;
    }
    const auto pixels = picture.GetPixels32();
    bool anything = false;
    // Any alpha above 0 counts, in line with half-transparent pixels melting as opaque.
    for (const Color32& pixel : pixels) anything |= pixel.a > 0;
    if (!anything) {
        reader.Error("Texture", "has no opaque pixel, so the level could never be won; the level is skipped");
        return false;
    }
    if (width < LevelPictureCheck::kSmallestDrawnSide || height < LevelPictureCheck::kSmallestDrawnSide ||
        width > LevelPictureCheck::kLargestDrawnSide || height > LevelPictureCheck::kLargestDrawnSide)
        reader.Error("Texture", "is " + Size(picture) + "; pictures are drawn 32 to 64 pixels a side");
    if (int half = CountHalfTransparent(pixels))
        reader.Error("Texture", "has " + std::to_string(half) +
                                    " pixel(s) neither fully opaque nor fully transparent; they melt as opaque");
    return true;
}

// Each hard cell armours 2 x 2 pixels of the picture; a layer of another size is resampled to fit,
// which blurs where the armour is.
void CheckHardLayer(const Texture2D& hard, const Texture2D& picture, const SettingsReader& reader) {
    // Integer division rounds down: a 33 x 40 picture expects a 16 x 20 layer.
    if (hard.width() == picture.width() / 2 && hard.height() == picture.height() / 2) return;
    reader.Error("HardTargetTexture", "is " + Size(hard) + " but should be half the picture (" +
                                          std::to_string(picture.width() / 2) + " x " +
                                          std::to_string(picture.height() / 2) + "); it is stretched to fit");
}

// Bombs switch on in ascending order of blue: two of one blue would switch on together.
bool CheckBombMap(const Texture2D& bombs, const Texture2D& picture, const SettingsReader& reader) {
    if (bombs.width() != picture.width() || bombs.height() != picture.height()) {
        reader.Error("BombTexture", "is " + Size(bombs) + " but must be the picture's size (" + Size(picture) +
                                        "); the level plays without static bombs");
        return false;
    }
    // Counts the repeats, not the groups: insert reports false for a blue already in the set, so
    // three bombs with blue 10 give 2. The map is kept all the same.
    std::set<int> blues;
    int shared = 0;
    for (const Color32& pixel : bombs.GetPixels32())
        if (pixel.a > 0 && !blues.insert(pixel.b).second) ++shared;
    if (shared) reader.Error("BombTexture", "gives " + std::to_string(shared) + " bomb(s) a blue another bomb has");
    return true;
}

}  // namespace

bool LevelPictureCheck::Check(LevelData& level, const SettingsReader& reader) {
    // The checks below dereference the picture, so a level without one must leave here.
    if (!level.Texture) {
        reader.Error("Texture", "names no readable picture; the level is skipped");
        return false;
    }
    if (!CheckPicture(*level.Texture, reader)) return false;
    if (level.HardTargetTexture) CheckHardLayer(*level.HardTargetTexture, *level.Texture, reader);
    // reset drops only this level's reference. With a null BombTexture the level plays without
    // static bombs, and it still counts as playable.
    if (level.BombTexture && !CheckBombMap(*level.BombTexture, *level.Texture, reader)) level.BombTexture.reset();
    return true;
}
