#include "game/settings/UpgradableItemData.h"

#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

float UpgradableItemData::GetCurrentValue() const { return GetValue(CurrentLevel()); }

int UpgradableItemData::GetCurrentCost() const { return GetCost(CurrentLevel()); }

bool UpgradableItemData::HasReachedMaxLevel() const { return CurrentLevel() >= GetMaxLevel(); }

int UpgradableItemData::AdsCoinReward() const { return GetCurrentCost() - CacheManager::Coins(); }

int UpgradableItemData::GetCost(int level) const {
    if (!_useSpecificCostIncrements) return _initialCost + level * _costIncrement;
    // Past the top there is nothing left to buy.
    if (level < 0 || level >= static_cast<int>(_costIncrements.size())) return 0;
    return _costIncrements[level];
}

int UpgradableItemData::GetMaxLevel() const {
    return _useSpecificCostIncrements ? static_cast<int>(_costIncrements.size()) : _maxLevel;
}

float UpgradableItemData::GetValue(int level) const {
    return _initialValue + _incrementByLevel * static_cast<float>(level);
}

void UpgradableItemData::ReadFields(SettingsReader& reader) {
    reader.Read("InitialValue", _initialValue);
    reader.Read("IncrementByLevel", _incrementByLevel);
    reader.Read("UseSpecificCostIncrements", _useSpecificCostIncrements);
    reader.Read("InitialCost", _initialCost);
    reader.Read("CostIncrement", _costIncrement);
    reader.Read("MaxLevel", _maxLevel);
    reader.Read("CostIncrements", _costIncrements);
    reader.Read("Name", Name);
    reader.ReadSprite("Sprite", Sprite);
}
