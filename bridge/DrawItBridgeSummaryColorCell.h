/*
 * Holds one colour's type, its two widgets and the shared settings, with public Refresh to redraw
 * them on demand.
 */
#pragma once

#include <memory>

#include "bridge/NormalizedColorType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

class DrawItBridgeSettings;
class Image;
class NormalizedColorData;
class Text;

// One colour bar of the end screen's summary: the colour's fill and "stored/capacity".
class DrawItBridgeSummaryColorCell : public Component {
public:
    DrawItBridgeSummaryColorCell(NormalizedColorType normalizedColorType, Text* fillText, Image* fillImage,
                                 std::shared_ptr<const DrawItBridgeSettings> settings);

    float CurrentFillPercentage() const;
    void Refresh();

    void Start() override;
    void OnDestroy() override;

private:
    NormalizedColorType _normalizedColorType;
    Ref<Text> _fillText;
    Ref<Image> _fillImage;
    std::shared_ptr<const DrawItBridgeSettings> _settings;
    // Looked up in Start; while it is null, Refresh sets the fill but leaves the image's colour
    // alone.
    std::shared_ptr<const NormalizedColorData> _colorData;
    // Kept so that OnDestroy can end the subscription; null when Start found no game manager.
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
