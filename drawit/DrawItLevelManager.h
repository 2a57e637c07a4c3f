#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "drawit/FloorData.h"
#include "drawit/SerializableDictionary.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "drawit/Cargo.h"
#include "drawit/Floor.h"

class Cargo;
class DrawItLevelData;
class Floor;
class NormalizedColorData;

// Owns the board: builds the tiles of a picture, the ground and its border, the cargo areas and
// places the character; decides when the picture is complete or can no longer be completed.
class DrawItLevelManager : public Component {
public:
    // The picture's colours in order of first appearance, each with its tiles unfilled at build
    // time. Entries are only ever added.
    using ColorCounts = std::vector<std::pair<std::shared_ptr<const NormalizedColorData>, int>>;

    struct Parts {
        Template<Floor> floor;
        Template<Cargo> cargo;
        Template<Transform> floorTemplate;   // a ground slab, used twice
        Template<Transform> borderTemplate;  // a border piece, used four times
        Transform* cargoArea = nullptr;
        float floorExtraXSpace = 0.0f;
        float floorExtraYSpace = 0.0f;
        float floorCargoSpace = 0.0f;
        float cargoOffset = 0.0f;
    };
    void SetParts(Parts parts);

    const std::vector<Floor*>& Floors() const { return _floors; }
    const std::vector<Cargo*>& CargoAreas() const { return _cargoAreas; }
    const ColorCounts& Colors() const { return _colors; }

    void GenerateLevel(const DrawItLevelData& levelData, const SerializableDictionary<std::string, FloorData>& data);
    void CheckFinish();
    int GetColorIndex(const NormalizedColorData& normalizedColorData) const;
    float GetColorPercent() const;

private:
    bool BuildFloors(const DrawItLevelData& levelData, const SerializableDictionary<std::string, FloorData>& data);
    void BuildGround(glm::vec2 worldSize);
    void BuildCargoAreas(float worldDepth);
    void PlacePlayer(float worldDepth) const;
    int& CountOf(const std::shared_ptr<const NormalizedColorData>& color);

    Template<Floor> _floor;
    Template<Cargo> _cargo;
    Template<Transform> _floorTemplate;
    Template<Transform> _borderTemplate;
    Ref<Transform> _cargoArea;
    float _floorExtraXSpace = 0.0f;
    float _floorExtraYSpace = 0.0f;
    float _floorCargoSpace = 0.0f;
    float _cargoOffset = 0.0f;
    float _borderDepth = 0.0f;
    ColorCounts _colors;
    std::vector<Floor*> _floors;  // children of the manager: they live as long as it does
    std::vector<Cargo*> _cargoAreas;
    float _colorPercent = 0.0f;
};
