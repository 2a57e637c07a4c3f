/*
 * Keeps colour quantities and two screen flags in PlayerPrefs, holding no copy of its own, so each
 * read asks the store. Increases, decreases and resets all end in one private write, which stores
 * the number, reports it and then announces the colour on a shared subject. The announcement
 * carries only the colour, so a listener reads the quantity back. The flags are stored without a
 * report or an announcement.
 */
#include "bridge/DrawItBridgeCacheManager.h"

#include <cstdint>
#include <string>

#include "engine/core/Report.h"
#include "engine/platform/PlayerPrefs.h"
#include "kit/core/PublishSubject.h"

using TremoGameKit::Core::ISubject;
using TremoGameKit::Core::PublishSubject;

namespace {

// The colour's name is part of the stored key, so renaming a colour would make its saved quantity
// read as 0.
std::string QuantityKey(NormalizedColorType colorType) {
    return std::string(DrawItBridgeCacheManager::COLOR_QUANTITY_KEY) + "_" + NormalizedColorTypeName(colorType);
}

// Lives for the run, created with the class.
PublishSubject<NormalizedColorType>& ColorStream() {
    static PublishSubject<NormalizedColorType> subject(0);
    return subject;
}

// 32-bit arithmetic that wraps instead of overflowing into undefined behaviour.
int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int WrappingSubtract(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

}  // namespace

int DrawItBridgeCacheManager::GetColorQuantity(NormalizedColorType colorType) {
    return PlayerPrefs::GetInt(QuantityKey(colorType), 0);
}

void DrawItBridgeCacheManager::IncreaseColorQuantity(NormalizedColorType colorType, int increment) {
    WriteColorQuantity(colorType, WrappingAdd(GetColorQuantity(colorType), increment));
}

// Nothing stops at zero here: taking 5 from a quantity of 2 stores -3, so callers check the
// balance first.
void DrawItBridgeCacheManager::DecreaseColorQuantity(NormalizedColorType colorType, int decrement) {
    WriteColorQuantity(colorType, WrappingSubtract(GetColorQuantity(colorType), decrement));
}

void DrawItBridgeCacheManager::ResetColorQuantity(NormalizedColorType colorType) { WriteColorQuantity(colorType, 0); }

// The value is stored before the colour is submitted, so a listener calling GetColorQuantity sees
// the new quantity. Writing an unchanged quantity still reports and announces it.
void DrawItBridgeCacheManager::WriteColorQuantity(NormalizedColorType colorType, int quantity) {
    PlayerPrefs::SetInt(QuantityKey(colorType), quantity);
    Report::Write("color", {{"type", NormalizedColorTypeName(colorType)}, {"quantity", quantity}});
    ColorStream().Submit(colorType);
}

bool DrawItBridgeCacheManager::GetDrawSceneAlreadySeen() { return PlayerPrefs::GetInt(DRAW_SCENE_ALREADY_SEEN_KEY, 0) > 0; }

void DrawItBridgeCacheManager::TurnOnDrawSceneAlreadySeen() { PlayerPrefs::SetInt(DRAW_SCENE_ALREADY_SEEN_KEY, 1); }

// The default is 1, so the balloon counts as shown until it is turned off, whereas the scene flag
// above starts as not seen.
bool DrawItBridgeCacheManager::GetDrawGalleryButtonBalloonShow() {
    return PlayerPrefs::GetInt(DRAW_GALLERY_BUTTON_BALLOON_SHOW_KEY, 1) > 0;
}

void DrawItBridgeCacheManager::TurnOffDrawGalleryButtonBalloonShow() {
    PlayerPrefs::SetInt(DRAW_GALLERY_BUTTON_BALLOON_SHOW_KEY, 0);
}

ISubject<NormalizedColorType>& DrawItBridgeCacheManager::ColorChangedSubject() { return ColorStream(); }
