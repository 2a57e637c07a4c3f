/*
 * Compares and hashes colour records by type alone, and reads their fields from settings. Two RED
 * records with different source colours are therefore one map key.
 */
#include "bridge/NormalizedColorData.h"

#include <functional>
#include <string_view>

#include "game/settings/SettingsReader.h"

bool NormalizedColorData::Equals(const SettingsAsset* other) const {
    // The cast gives null for a null pointer or another kind of asset, and both compare unequal.
    const auto* data = dynamic_cast<const NormalizedColorData*>(other);
    return data && data->_normalizedColorType == _normalizedColorType;
}

std::size_t NormalizedColorData::GetHashCode() const {
    return std::hash<std::string_view>{}(NormalizedColorTypeName(_normalizedColorType));
}

std::size_t NormalizedColorData::KeyHash::operator()(const std::shared_ptr<const NormalizedColorData>& data) const {
    return data ? data->GetHashCode() : 0;
}

bool NormalizedColorData::KeyEqual::operator()(const std::shared_ptr<const NormalizedColorData>& a,
                                               const std::shared_ptr<const NormalizedColorData>& b) const {
    // A null key equals only another null, matching the hash of 0 above.
    return a ? a->Equals(b.get()) : !b;
}

void NormalizedColorData::ReadFields(SettingsReader& reader) {
    reader.Read("SourceColors", _sourceColors);
    reader.Read("Color", _color);
    reader.ReadEnum("NormalizedColorType", _normalizedColorType, &ParseNormalizedColorType);
    reader.ReadSprite("Glyph", _glyph);
}
