/*
 * Holds the colour catalogue and tuning values, and answers questions about how much colour has
 * been gathered. The quantities are not kept here: each question reads them from the cache
 * manager, so the answer follows what is stored at that moment. The enabled list decides which
 * colours enter the totals and checks, while the catalogue only supplies their records. ReadFields
 * fills the members from a settings file and must run before the getters can reflect it.
 */
#include "bridge/DrawItBridgeSettings.h"

#include <algorithm>

#include "bridge/DrawItBridgeCacheManager.h"
#include "engine/core/Debug.h"
#include "game/settings/SettingsReader.h"
#include "engine/render/Texture2D.h"

DrawItBridgeSettings::ColorList DrawItBridgeSettings::AvailableNormalizedColors() const {
    ColorList available;
    for (NormalizedColorType type : _enabledNormalizedColorTypes) {
        // Null records are stepped over, and where two records share a type the first one is
        // taken.
        auto it = std::find_if(_normalizedColorDatas.begin(), _normalizedColorDatas.end(),
                               [type](const auto& data) { return data && data->GetNormalizedColorType() == type; });
        if (it != _normalizedColorDatas.end()) available.push_back(*it);
    }
    return available;
}

std::shared_ptr<const NormalizedColorData> DrawItBridgeSettings::GetNormalizedColorData(
    NormalizedColorType normalizedColorType) const {
    for (const auto& data : _normalizedColorDatas)
        if (data && data->GetNormalizedColorType() == normalizedColorType) return data;
    Debug::LogError(std::string("settings/") + assetName() + ".json holds no colour record of type " +
                    NormalizedColorTypeName(normalizedColorType) + "; add one to NormalizedColorDatas");
    return nullptr;
}

// The result is a fraction, not a number out of 100: with a capacity of 30, a quantity of 15 gives
// 0.5. It is not clamped, so 45 would give 1.5. The casts come before the division, as whole
// numbers would drop the fraction.
float DrawItBridgeSettings::GetNormalizedColorFillPercentage(NormalizedColorType normalizedColorType) const {
    return static_cast<float>(DrawItBridgeCacheManager::GetColorQuantity(normalizedColorType)) /
           static_cast<float>(_maxColorStorage);
}

// One enabled colour at or above capacity is enough; with no colours enabled the answer is false.
bool DrawItBridgeSettings::GetExistFilledColor() const {
    return std::any_of(_enabledNormalizedColorTypes.begin(), _enabledNormalizedColorTypes.end(), [this](auto type) {
        return DrawItBridgeCacheManager::GetColorQuantity(type) >= _maxColorStorage;
    });
}

bool DrawItBridgeSettings::HasGatheredAtLeastOneColorUnit() const {
    return std::any_of(_enabledNormalizedColorTypes.begin(), _enabledNormalizedColorTypes.end(),
                       [](auto type) { return DrawItBridgeCacheManager::GetColorQuantity(type) > 0; });
}

int DrawItBridgeSettings::GetTotalGatheredColorQuantity() const {
    int total = 0;
    // A type listed twice in the enabled list is added twice, and stored amounts of colours that
    // are not enabled are left out.
    for (NormalizedColorType type : _enabledNormalizedColorTypes) total += DrawItBridgeCacheManager::GetColorQuantity(type);
    return total;
}

void DrawItBridgeSettings::ReadFields(SettingsReader& reader) {
    reader.ReadRecords("NormalizedColorDatas", _normalizedColorDatas);
    reader.ReadEnums("EnabledNormalizedColorTypes", _enabledNormalizedColorTypes, &ParseNormalizedColorType);
    reader.Read("MinColorStorageToForceDraw", _minColorStorageToForceDraw);
    reader.Read("MaxColorStorage", _maxColorStorage);
    // The capacity is a divisor in GetNormalizedColorFillPercentage, and at zero
    // GetExistFilledColor would take an empty colour for a full one. A value below 1 is therefore
    // reported and replaced.
    if (_maxColorStorage < 1) {
        reader.Error("MaxColorStorage", "must be at least 1 (a colour's capacity); using 30");
        _maxColorStorage = 30;
    }
    reader.Read("ColourIncreaseAmount", _colourIncreaseAmount);
    reader.Read("DistanceBetweenColorContainers", _distanceBetweenColorContainers);
    reader.Read("ColorContainerFillDuration", _colorContainerFillDuration);
    reader.Read("ColorContainerColliderToTopDistance", _colorContainerColliderToTopDistance);
    reader.Read("MinimumNumberOfDraws", _minimumNumberOfDraws);
    reader.ReadTextures("ComingSoonDraws", _comingSoonDraws);
    reader.Read("GalleryButtonAnimationDuration", _galleryButtonAnimationDuration);
    reader.Read("GalleryButtonAnimationOffset", _galleryButtonAnimationOffset);
    reader.Read("GalleryButtonBalloonAnimationDuration", _galleryButtonBalloonAnimationDuration);
    reader.Read("GalleryButtonBalloonAnimationOffset", _galleryButtonBalloonAnimationOffset);
    reader.Read("InterstitialInterval", _interstitialInterval);
}
