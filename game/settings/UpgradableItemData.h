#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/settings/SettingsAsset.h"

class Sprite;

// A buyable item with a level: its value and price follow the level. The level itself lives in
// the progress store, so every rule reads the store when asked.
class UpgradableItemData : public SettingsAsset {
public:
    std::string Name;                // label in the shop
    std::shared_ptr<::Sprite> Sprite;  // icon in the shop

    virtual int CurrentLevel() const = 0;
    virtual void IncreaseLevel() const = 0;
    virtual float GetCurrentValue() const;
    virtual int GetCurrentCost() const;
    virtual bool HasReachedMaxLevel() const;
    // The coins a rewarded video grants so that the current level can be bought.
    virtual int AdsCoinReward() const;
    virtual int GetCost(int level) const;

    int GetMaxLevel() const;
    // The highest level the content allows; a stored level is read within 0 and this.
    virtual int LevelCap() const { return GetMaxLevel(); }
    float GetInitialValue() const { return _initialValue; }
    float GetValue(int level) const;

    void ReadFields(SettingsReader& reader) override;

protected:
    // A hand-edited or foreign store may hold any number; play works only within the content.
    int ClampStoredLevel(int stored) const;

private:
    float _initialValue = 20.0f;
    float _incrementByLevel = 10.0f;
    bool _useSpecificCostIncrements = false;
    int _initialCost = 10;
    int _costIncrement = 10;
    int _maxLevel = 10;
    std::vector<int> _costIncrements;
    mutable int _reportedStoredLevel = -1;  // said once per value, not at every read
};
