/*
 * Draws one colour's stored amount as a filled image and a "stored/capacity" text. Start looks up
 * the colour record, draws once, then subscribes to the game state so that Refresh runs again when
 * a level is completed, failed or restarted. Stored amounts come from the cache manager, while
 * colour, fill and capacity come from the settings.
 */
#include "bridge/DrawItBridgeSummaryColorCell.h"

#include <fmt/format.h>

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeSettings.h"
#include "bridge/NormalizedColorData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

DrawItBridgeSummaryColorCell::DrawItBridgeSummaryColorCell(NormalizedColorType normalizedColorType, Text* fillText,
                                                           Image* fillImage, std::shared_ptr<const DrawItBridgeSettings> settings)
    : _normalizedColorType(normalizedColorType),
      _fillText(fillText),
      _fillImage(fillImage),
      _settings(settings ? std::move(settings) : std::make_shared<const DrawItBridgeSettings>()) {}

float DrawItBridgeSummaryColorCell::CurrentFillPercentage() const {
    return _settings->GetNormalizedColorFillPercentage(_normalizedColorType);
}

void DrawItBridgeSummaryColorCell::Start() {
    _colorData = _settings->GetNormalizedColorData(_normalizedColorType);
    // Must follow the lookup above, or the first drawing would leave the image's colour unset.
    Refresh();
    GameManager* game = ObjectExtensions::GameManager(this);
    // Without a game manager the cell keeps what it has just drawn and subscribes to nothing.
    if (!game) return;
    Ref<DrawItBridgeSummaryColorCell> self(this);
    _gameStateObserver = game->GameStateSubject().Subscribe([self](const GameState& state) {
        if (self && (state == GameState::LevelCompleted || state == GameState::LevelFailed || state == GameState::LevelRestarted))
            self->Refresh();
    });
}

void DrawItBridgeSummaryColorCell::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void DrawItBridgeSummaryColorCell::Refresh() {
    // Image and text are each optional. With 3 stored of a capacity of 10 the text reads "3/10".
    if (_fillImage) {
        if (_colorData) _fillImage->SetColor(_colorData->GetColor());
        _fillImage->SetFillAmount(CurrentFillPercentage());
    }
    if (_fillText)
        _fillText->SetText(fmt::format("{0}/{1}", DrawItBridgeCacheManager::GetColorQuantity(_normalizedColorType),
                                       _settings->MaxColorStorage()));
}
