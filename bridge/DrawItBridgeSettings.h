#pragma once

#include <memory>
#include <vector>

#include "bridge/NormalizedColorData.h"
#include "bridge/NormalizedColorType.h"
#include "game/settings/SettingsAsset.h"

class Texture2D;

// The colour bridge's tuning: the colour catalogue, the colours in play, the capacity of one
// colour, and the numbers the containers, the DrawIt flow and the gallery read.
class DrawItBridgeSettings : public SettingsAsset {
public:
    static constexpr const char* kKind = "DrawItBridgeSettings";
    using ColorList = std::vector<std::shared_ptr<const NormalizedColorData>>;

    // The records of the enabled colours in enabled order; a colour listed twice comes twice, one
    // without a record is left out.
    ColorList AvailableNormalizedColors() const;
    // The first record of the whole catalogue of that type; null, with an error logged, when
    // there is none.
    std::shared_ptr<const NormalizedColorData> GetNormalizedColorData(NormalizedColorType normalizedColorType) const;
    const std::vector<NormalizedColorType>& EnabledNormalizedColorTypes() const { return _enabledNormalizedColorTypes; }

    int MinColorStorageToForceDraw() const { return _minColorStorageToForceDraw; }
    int MaxColorStorage() const { return _maxColorStorage; }
    int ColourIncreaseAmount() const { return _colourIncreaseAmount; }
    float DistanceBetweenColorContainers() const { return _distanceBetweenColorContainers; }
    float ColorContainerFillDuration() const { return _colorContainerFillDuration; }
    float ColorContainerColliderToTopDistance() const { return _colorContainerColliderToTopDistance; }
    int MinimumNumberOfDraws() const { return _minimumNumberOfDraws; }
    const std::vector<std::shared_ptr<Texture2D>>& ComingSoonDraws() const { return _comingSoonDraws; }

    // Fixed whatever the file stores.
    float GalleryButtonAnimationDuration() const { return 0.5f; }
    float GalleryButtonAnimationOffset() const { return 0.1f; }
    float GalleryButtonBalloonAnimationDuration() const { return 0.5f; }
    float GalleryButtonBalloonAnimationOffset() const { return 40.0f; }
    float InterstitialInterval() const { return 30.0f; }

    // Over the stored quantities of the enabled colours, with or without a record.
    float GetNormalizedColorFillPercentage(NormalizedColorType normalizedColorType) const;
    bool GetExistFilledColor() const;
    bool HasGatheredAtLeastOneColorUnit() const;
    int GetTotalGatheredColorQuantity() const;

    void ReadFields(SettingsReader& reader) override;

private:
    ColorList _normalizedColorDatas;
    std::vector<NormalizedColorType> _enabledNormalizedColorTypes;
    int _minColorStorageToForceDraw = 100;
    int _maxColorStorage = 30;
    int _colourIncreaseAmount = 10;
    float _distanceBetweenColorContainers = 1.2f;
    float _colorContainerFillDuration = 0.3f;
    float _colorContainerColliderToTopDistance = 0.4f;
    int _minimumNumberOfDraws = 12;
    std::vector<std::shared_ptr<Texture2D>> _comingSoonDraws;
    // Read so that a file may carry them, but never used: their properties are fixed.
    float _galleryButtonAnimationDuration = 0.5f;
    float _galleryButtonAnimationOffset = 1.1f;
    float _galleryButtonBalloonAnimationDuration = 0.5f;
    float _galleryButtonBalloonAnimationOffset = 40.0f;
    float _interstitialInterval = 30.0f;
};
