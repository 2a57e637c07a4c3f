/*
 * Turns the level's bomb texture into static bombs. Start makes a bomb for each opaque pixel,
 * switched off and in sorted order, then UpdateBombsAvailability switches on as many from the
 * front as the perk allows. StaticBombCount reads the same positions without making anything, so
 * it can be asked before Start.
 */
#include "game/play/BombGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/Bomb.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"

int BombGenerator::BombUpgrade() const {
    auto perk = ObjectExtensions::GameSettings(this).GetPerkData(PerkType::Bomb);
    // A value of 2.7 gives 2 bombs; without the perk there are none.
    return perk ? static_cast<int>(std::floor(perk->GetCurrentValue())) : 0;
}

std::vector<Bomb*> BombGenerator::Bombs() const {
    std::vector<Bomb*> bombs;
    for (const Ref<Bomb>& bomb : _bombs)
        if (bomb) bombs.push_back(bomb.get());
    return bombs;
}

void BombGenerator::UpdateBombsAvailability() {
    const int available = BombUpgrade();
    // The index is the bomb's place in the sorted order, and a destroyed bomb keeps its place.
    // With 2 available and bomb 0 gone, bomb 1 alone is active; bomb 2 does not move up.
    for (size_t i = 0; i < _bombs.size(); ++i)
        if (Bomb* bomb = _bombs[i].get()) bomb->gameObject().SetActive(static_cast<int>(i) < available);
}

bool BombGenerator::StaticBombsEnabled() const {
    const auto& types = ObjectExtensions::GameSettings(this).BombEnabledTypes;
    return std::find(types.begin(), types.end(), BombType::Static) != types.end();
}

int BombGenerator::StaticBombCount() const {
    // -1 means not read yet, since 0 is a valid answer.
    if (_staticBombCount < 0) {
        auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
        _staticBombCount =
            StaticBombsEnabled() && level && level->BombTexture ? static_cast<int>(ReadPositions().size()) : 0;
    }
    return _staticBombCount;
}

void BombGenerator::Start() {
    if (!StaticBombsEnabled()) {
        Debug::Log("Static bombs disabled by GameSettings");
        return;
    }
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    if (!level || !level->BombTexture) {
        Debug::Log("Cannot generate static bombs. Current level has no bomb texture");
        return;
    }
    for (const BombPosition& position : ReadPositions()) {
        Bomb* bomb = Instantiate(_bombTemplate, &transform());
        // The same template serves every position, so one failure ends the loop.
        if (!bomb) break;
        bomb->Setup(BombType::Static);
        bomb->transform().SetLocalPosition(position.localPosition);
        // Kept off until the whole list exists and the perk value decides.
        bomb->gameObject().SetActive(false);
        _bombs.emplace_back(bomb);
    }
    UpdateBombsAvailability();
}

// Cell corners of the picture grid, not cell centres: bombs sit between pixels.
std::vector<BombGenerator::BombPosition> BombGenerator::ReadPositions() const {
    // Callers must first check that the level and its bomb texture exist; both are used here
    // without a test.
    auto level = ObjectExtensions::LevelSettings(this).GetCurrentLevelData();
    const Texture2D& texture = *level->BombTexture;
    const float c = 1.0f / static_cast<float>(std::max(1, ObjectExtensions::GameSettings(this).LogicTargetResolutionDefault));
    std::vector<BombPosition> positions;
    for (int x = 0; x < texture.width(); ++x)
        for (int y = 0; y < texture.height(); ++y) {
            const Color pixel = texture.GetPixel(x, y);
            // With a resolution of 10, pixel (3, 5) gives (0.3, 0.5).
            if (pixel.a > 0.0f) positions.emplace_back(pixel, glm::vec3(c * x, c * y, 0.0f));
        }
    // Lower blue comes first. The stable sort keeps pixels of equal blue in reading order, column
    // by column, so the unlocking order is the same on every run.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const BombPosition& a, const BombPosition& b) { return a.color.b < b.color.b; });
    return positions;
}
