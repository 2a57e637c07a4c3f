/*
 * Builds the DrawIt board and judges its end. GenerateLevel makes the tiles first, because they
 * fill the colour list from which the ground width and the cargo row are worked out; BuildGround
 * then measures the border depth that BuildCargoAreas needs. The player is placed after that, and
 * only then is the game manager told to start the level. During play CheckFinish weighs the filled
 * tiles against the units left and tells the game manager of completion or failure.
 */
#include "drawit/DrawItLevelManager.h"

#include <algorithm>

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeColorUtils.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "drawit/Cargo.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItLevelData.h"
#include "drawit/DrawItPlayer.h"
#include "drawit/Floor.h"
#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/analytics/DrawItAnalyticsEvent.h"

namespace {

// Measures the object as it is currently scaled, from the renderer found in it or its children.
glm::vec3 BoundsSize(const Transform& object) {
    const Renderer* renderer = object.gameObject().GetComponentInChildren<Renderer>();
    return renderer ? renderer->bounds().size() : glm::vec3(1.0f);
}

// A size of zero would divide into infinity; a template without a renderer counts as one unit.
float NonZero(float value) { return value > 1e-6f ? value : 1.0f; }

}  // namespace

void DrawItLevelManager::SetParts(Parts parts) {
    _floor = std::move(parts.floor);
    _cargo = std::move(parts.cargo);
    _floorTemplate = std::move(parts.floorTemplate);
    _borderTemplate = std::move(parts.borderTemplate);
    _cargoArea = parts.cargoArea;
    _floorExtraXSpace = parts.floorExtraXSpace;
    _floorExtraYSpace = parts.floorExtraYSpace;
    _floorCargoSpace = parts.floorCargoSpace;
    _cargoOffset = parts.cargoOffset;
}

void DrawItLevelManager::GenerateLevel(const DrawItLevelData& levelData, const SerializableDictionary<std::string, FloorData>& data) {
    if (!BuildFloors(levelData, data)) {
        // A picture that cannot be built must still leave the player a way out.
        if (DrawItGameManager* game = DrawItDependencies::GameManager()) game->LevelFailed();
        return;
    }
    const glm::vec2 worldSize = levelData.WorldSize();
    BuildGround(worldSize);
    BuildCargoAreas(worldSize.y);
    PlacePlayer(worldSize.y);
    if (DrawItGameManager* game = DrawItDependencies::GameManager()) game->StartLevel();
}

bool DrawItLevelManager::BuildFloors(const DrawItLevelData& levelData, const SerializableDictionary<std::string, FloorData>& data) {
    _floors.clear();
    const Texture2D* texture = levelData.Texture.get();
    if (!texture) {
        Debug::LogError("DrawItLevelData '" + levelData.assetName() + "' has no Texture; the board has no tiles");
        return true;
    }
    const DrawItBridgeSettings& bridge = DrawItDependencies::DrawItBridgeSettings();
    const auto available = bridge.AvailableNormalizedColors();
    const float s = levelData.StepSize();
    const int w = texture->width(), h = texture->height();
    // Puts the picture around the origin: 16 columns of 1.25 units start at -10 and the last
    // stands at 8.75.
    const glm::vec2 origin{-s * static_cast<float>(w) * 0.5f, -s * static_cast<float>(h) * 0.5f};
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            const Color pixel = texture->GetPixel(i, j);
            if (pixel.a <= 0.0f) continue;
            auto color = bridge.GetNormalizedColorData(DrawItBridgeColorUtils::GetNormalizedColorType(pixel, available));
            if (!color) return false;
            // The reference points into _colors and may dangle once a new colour is added, so it
            // is used only within this pass. Counting up before a restored tile counts down keeps
            // a fully filled colour in the list with 0, and so keeps its cargo area and index.
            int& count = CountOf(color);
            ++count;
            Floor* floor = Instantiate(_floor, &transform());
            if (!floor) return false;
            floor->transform().SetLocalPosition({origin.x + s * static_cast<float>(i), 0.01f, origin.y + s * static_cast<float>(j)});
            floor->transform().SetLocalScale(glm::vec3(s));
            floor->SetData(i, j, pixel, color);
            const FloorData* saved = data.TryGetValue(floor->Id());
            if (saved && saved->IsUnlocked) {
                floor->ActivateVoxel(false);
                --count;
            }
            _floors.push_back(floor);
        }
    // Baseline for the milestones: a board restored at 60% will not report 50% again.
    _colorPercent = GetColorPercent();
    return true;
}

int& DrawItLevelManager::CountOf(const std::shared_ptr<const NormalizedColorData>& color) {
    for (auto& [known, count] : _colors)
        if (known->Equals(color.get())) return count;
    _colors.emplace_back(color, 0);
    return _colors.back().second;
}

void DrawItLevelManager::BuildGround(glm::vec2 worldSize) {
    const float W = worldSize.x, H = worldSize.y;
    // Distance between the first and last cargo area: 5 colours at offset 2 span 8. The size is
    // cast before the subtraction, since an unsigned 0 - 1 would wrap round.
    const float cargoSpan = _cargoOffset * static_cast<float>(std::max<int>(0, static_cast<int>(_colors.size()) - 1));
    Transform* picture = Instantiate(_floorTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &transform());
    Transform* cargo = Instantiate(_floorTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &transform());
    if (!picture || !cargo) return;
    const glm::vec3 slab = BoundsSize(*picture);
    const float scaleX = (std::max(W, cargoSpan) + _floorExtraXSpace) / NonZero(slab.x);
    picture->SetLocalScale({scaleX, 1.0f, (H + _floorExtraYSpace) / NonZero(slab.z)});
    cargo->SetLocalScale({scaleX, 1.0f, _floorCargoSpace / NonZero(slab.z)});
    // Lies against the picture's slab: with H 20, extra space 2 and cargo space 4 the picture ends
    // at 11 and this centre is 10 + 1 + 2 = 13.
    cargo->SetPosition({0.0f, 0.0f, H * 0.5f + _floorExtraYSpace * 0.5f + _floorCargoSpace * 0.5f});

    // Measured again after scaling, as the borders follow the real size.
    const glm::vec3 p = BoundsSize(*picture), c = BoundsSize(*cargo);
    const float Px = p.x, Pz = p.z, Cz = c.z;
    Transform* probe = Instantiate(_borderTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &transform());
    if (!probe) return;
    const glm::vec3 b = BoundsSize(*probe);
    const float bx = NonZero(b.x), by = b.y, bz = NonZero(b.z);
    _borderDepth = bz;
    // The cross pieces leave room for the side pieces at both ends: with Px 20 and bx 0.5, 19
    // units need a scale of 38.
    const glm::vec3 across{(Px - 2.0f * bx) / bx, 1.0f, 1.0f};
    const glm::vec3 along{1.0f, 1.0f, (Pz + Cz) / bz};
    auto place = [&](Transform* piece, glm::vec3 position, glm::vec3 scale) {
        piece->SetPosition(position);
        piece->SetLocalScale(scale);
    };
    place(probe, {0.0f, by * 0.5f, -(Pz * 0.5f - bz * 0.5f)}, across);
    place(Instantiate(_borderTemplate, &transform()), {0.0f, by * 0.5f, Pz * 0.5f + Cz - bz * 0.5f}, across);
    // The two slabs together reach from -Pz/2 to Pz/2 + Cz, so their middle is at Cz/2: -12 to 16
    // gives 2.
    place(Instantiate(_borderTemplate, &transform()), {-(Px * 0.5f - bx * 0.5f), by * 0.5f, Cz * 0.5f}, along);
    place(Instantiate(_borderTemplate, &transform()), {Px * 0.5f - bx * 0.5f, by * 0.5f, Cz * 0.5f}, along);
}

void DrawItLevelManager::BuildCargoAreas(float H) {
    if (!_cargo || !_cargoArea) return;
    for (size_t k = 0; k < _colors.size(); ++k) {
        const auto& [color, count] = _colors[k];
        Cargo* area = Instantiate(_cargo, _cargoArea.get());
        if (!area) return;
        area->transform().SetLocalPosition({_cargoOffset * static_cast<float>(k), 0.1f, 0.0f});
        area->transform().SetLocalScale(glm::vec3(1.0f));
        // Hands out no more than the picture still needs: 50 in stock and 30 tiles left give 30.
        area->Initialize(color, std::min(DrawItBridgeCacheManager::GetColorQuantity(color->GetNormalizedColorType()), count));
        _cargoAreas.push_back(area);
    }
    // The row is moved back by half its span to centre it: a span of 8 starts at -4.
    const float span = _cargoOffset * static_cast<float>(std::max<int>(0, static_cast<int>(_colors.size()) - 1));
    _cargoArea->SetPosition(
        {-span * 0.5f, 0.0f, H * 0.5f + _floorExtraYSpace * 0.5f + _floorCargoSpace * 0.5f - _borderDepth});
}

void DrawItLevelManager::PlacePlayer(float H) const {
    DrawItPlayer* player = DrawItDependencies::Player();
    if (!player) return;
    glm::vec3 position = player->transform().position();
    // Only z changes: the player stands at the picture's edge towards the cargo areas.
    position.z = H * 0.5f;
    player->transform().SetPosition(position);
}

int DrawItLevelManager::GetColorIndex(const NormalizedColorData& normalizedColorData) const {
    for (size_t k = 0; k < _colors.size(); ++k)
        if (_colors[k].first->Equals(&normalizedColorData)) return static_cast<int>(k);
    return -1;
}

// A fraction, not a percentage: 3 of 4 tiles filled give 0.75.
float DrawItLevelManager::GetColorPercent() const {
    const auto filled = std::count_if(_floors.begin(), _floors.end(), [](const Floor* floor) { return floor->IsUnlocked(); });
    return static_cast<float>(filled) / static_cast<float>(_floors.size());
}

void DrawItLevelManager::CheckFinish() {
    const float p = GetColorPercent();
    int left = 0;
    for (const Cargo* area : _cargoAreas) left += area->ResourcesCount();
    DrawItGameManager* game = DrawItDependencies::GameManager();
    // Tested before the units left, so filling the last tile with the last unit completes the
    // level instead of failing it. Exact comparison works because equal counts divide to exactly
    // 1.
    if (p == 1.0f) {
        if (game) game->LevelCompleted();
        return;
    }
    // Highest first and one per check: a jump from 0.2 to 0.55 logs only the 50 milestone.
    if (p >= 0.75f && _colorPercent < 0.75f)
        DrawItAnalyticsEvent::LevelProgress75::Build(0).Log();
    else if (p >= 0.5f && _colorPercent < 0.5f)
        DrawItAnalyticsEvent::LevelProgress50::Build(0).Log();
    else if (p >= 0.25f && _colorPercent < 0.25f)
        DrawItAnalyticsEvent::LevelProgress25::Build(0).Log();
    _colorPercent = p;
    const DrawItPlayer* player = DrawItDependencies::Player();
    // Fails only when neither the cargo areas nor the player hold a unit; a missing player counts
    // as holding none.
    if (left == 0 && (!player || player->ResourcesCount() == 0) && game) game->LevelFailed();
}
