/*
 * Computes value, price and top level of an item from its content and the level a derived class
 * reports. The getters without a parameter ask CurrentLevel at each call and pass it to GetValue
 * or GetCost, so nothing here caches a level. Prices come either from a linear formula or from a
 * list, as _useSpecificCostIncrements chooses.
 */
#include "game/settings/UpgradableItemData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

float UpgradableItemData::GetCurrentValue() const { return GetValue(CurrentLevel()); }

int UpgradableItemData::GetCurrentCost() const { return GetCost(CurrentLevel()); }

bool UpgradableItemData::HasReachedMaxLevel() const { return CurrentLevel() >= GetMaxLevel(); }

// The shortfall: a cost of 50 with 20 coins held gives 30.
int UpgradableItemData::AdsCoinReward() const { return GetCurrentCost() - CacheManager::Coins(); }

// The price of going from this level to the next. With the defaults, level 3 costs 10 + 3 * 10 =
// 40.
int UpgradableItemData::GetCost(int level) const {
    if (!_useSpecificCostIncrements) {
        // Wide arithmetic: a large price list must saturate, not wrap into a negative price.
        const long long cost = static_cast<long long>(_initialCost) + static_cast<long long>(level) * _costIncrement;
        return static_cast<int>(std::clamp<long long>(cost, 0, std::numeric_limits<int>::max()));
    }
    // Past the top there is nothing left to buy.
    if (level < 0 || level >= static_cast<int>(_costIncrements.size())) return 0;
    return _costIncrements[level];
}

int UpgradableItemData::ClampStoredLevel(int stored) const {
    // A negative cap would put std::clamp's bounds in the wrong order, which is undefined.
    const int cap = std::max(0, LevelCap());
    if (stored >= 0 && stored <= cap) return stored;
    const int clamped = std::clamp(stored, 0, cap);
    if (stored == _reportedStoredLevel) return clamped;
    // Only the last reported value is remembered, so a different bad value is logged again.
    _reportedStoredLevel = stored;
    Debug::LogWarning("stored level " + std::to_string(stored) + " of '" + assetName() + "' is outside 0.." +
                      std::to_string(cap) + "; playing level " + std::to_string(clamped));
    return clamped;
}

int UpgradableItemData::GetMaxLevel() const {
    // A price list sets the top by its length: three prices allow levels 0 to 3, and level 3 has
    // no price left.
    return _useSpecificCostIncrements ? static_cast<int>(_costIncrements.size()) : _maxLevel;
}

float UpgradableItemData::GetValue(int level) const {
    return _initialValue + _incrementByLevel * static_cast<float>(level);
}

void UpgradableItemData::ReadFields(SettingsReader& reader) {
    reader.Read("InitialValue", _initialValue, -1000.0f, 1000.0f);
    reader.Read("IncrementByLevel", _incrementByLevel, -100.0f, 100.0f);
    reader.Read("UseSpecificCostIncrements", _useSpecificCostIncrements);
    reader.Read("InitialCost", _initialCost, 0, 1000000000);
    reader.Read("CostIncrement", _costIncrement, 0, 1000000000);
    reader.Read("MaxLevel", _maxLevel, 0, 100);
    reader.Read("CostIncrements", _costIncrements, 0, 1000000000);
    reader.Read("Name", Name);
    reader.ReadSprite("Sprite", Sprite);
}
