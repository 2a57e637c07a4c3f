#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "bridge/NormalizedColorType.h"
#include "engine/render/Color.h"
#include "game/settings/SettingsAsset.h"

class Sprite;

// One of the eight colours: how it is shown and which raw colours count as it. Its identity is
// its type, so two records of one type are interchangeable as keys.
class NormalizedColorData : public SettingsAsset {
public:
    static constexpr const char* kKind = "NormalizedColorData";

    const std::vector<Color>& SourceColors() const { return _sourceColors; }
    Color GetColor() const { return _color; }
    NormalizedColorType GetNormalizedColorType() const { return _normalizedColorType; }
    // The shape drawn beside the colour wherever it is shown, so that no one has to tell the
    // colours apart by hue alone; none when the record names no picture.
    const std::shared_ptr<Sprite>& Glyph() const { return _glyph; }

    // True exactly for a live record of the same type: absent, expired and other kinds never are.
    bool Equals(const SettingsAsset* other) const;
    bool Equals(const std::weak_ptr<const SettingsAsset>& other) const { return Equals(other.lock().get()); }
    bool operator==(const NormalizedColorData& other) const { return Equals(&other); }
    // The hash of the type's name alone.
    std::size_t GetHashCode() const;

    // For maps keyed by record: by type, as the records themselves compare.
    struct KeyHash {
        std::size_t operator()(const std::shared_ptr<const NormalizedColorData>& data) const;
    };
    struct KeyEqual {
        bool operator()(const std::shared_ptr<const NormalizedColorData>& a,
                        const std::shared_ptr<const NormalizedColorData>& b) const;
    };

    void ReadFields(SettingsReader& reader) override;

private:
    std::vector<Color> _sourceColors;
    Color _color = Color::white();
    NormalizedColorType _normalizedColorType = NormalizedColorType::WHITE;
    std::shared_ptr<Sprite> _glyph;
};
