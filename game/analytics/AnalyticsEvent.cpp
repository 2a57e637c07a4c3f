/*
 * Sends the game's analytics events along two routes. Log hands the flat name to AnalyticsKit and
 * then calls the event's own LogGameAnalyticsEvent, which goes through a shared helper to
 * GameAnalytics. In the flat name the level, type or id is a suffix, while design events keep a
 * fixed name and carry the value as a field. Level start, failure and completion are progression
 * events; restarts, purchases, unlocks and skin selection are design events.
 */
#include "game/analytics/AnalyticsEvent.h"

#include "kit/services/AnalyticsKit.h"
#include "game/settings/SkinData.h"
#include "game/settings/WeaponData.h"

using TremoGameKit::Analytics::AnalyticsKit;
using TremoGameKit::Analytics::GAAdAction;
using TremoGameKit::Analytics::GAAdType;
using TremoGameKit::Analytics::GameAnalytics;
using TremoGameKit::Analytics::GAProgressionStatus;

// Name and LogGameAnalyticsEvent are virtual, so this one method serves each event class derived
// from the base.
void AnalyticsEvent::Log() const {
    AnalyticsKit::LogEvent(Name());
    LogGameAnalyticsEvent();
}

void AnalyticsEvent::ProgressionEvent(GAProgressionStatus status, const std::string& progression) {
    GameAnalytics::NewProgressionEvent(status, progression);
}

void AnalyticsEvent::DesignEvent(const std::string& eventName, nlohmann::json fields) {
    GameAnalytics::NewDesignEvent(eventName, std::move(fields));
}

// The ad network is fixed as "admob" here, so callers pass just the action, the type and the
// placement.
void AnalyticsEvent::AdEvent(GAAdAction action, GAAdType adType, const std::string& placement) {
    GameAnalytics::NewAdEvent(action, adType, "admob", placement);
}

std::string AnalyticsEvent::LevelStarted::Name() const { return "level_started_" + std::to_string(_level); }
// The progression is the bare level number as text: level 7 sends "7" here and "level_started_7"
// as the flat name.
void AnalyticsEvent::LevelStarted::LogGameAnalyticsEvent() const { ProgressionEvent(GAProgressionStatus::Start, std::to_string(_level)); }

std::string AnalyticsEvent::LevelFailed::Name() const { return "level_failed_" + std::to_string(_level); }
void AnalyticsEvent::LevelFailed::LogGameAnalyticsEvent() const { ProgressionEvent(GAProgressionStatus::Fail, std::to_string(_level)); }

std::string AnalyticsEvent::LevelCompleted::Name() const { return "level_completed_" + std::to_string(_level); }
void AnalyticsEvent::LevelCompleted::LogGameAnalyticsEvent() const {
    ProgressionEvent(GAProgressionStatus::Complete, std::to_string(_level));
}

std::string AnalyticsEvent::LevelRestarted::Name() const { return "level_restarted_" + std::to_string(_level); }
// A restart is a design event with a numeric level, so it adds no Start, Fail or Complete to the
// progression.
void AnalyticsEvent::LevelRestarted::LogGameAnalyticsEvent() const { DesignEvent("level_restarted", {{"level", _level}}); }

std::string AnalyticsEvent::PerkPurchased::GetPerkName(PerkType perkType) {
    // With no default case, compilers can warn when a new PerkType has no name here.
    switch (perkType) {
        case PerkType::Length: return "length";
        case PerkType::Damage: return "damage";
        case PerkType::Fuel: return "fuel";
        case PerkType::Size: return "size";
        case PerkType::Bomb: return "bomb";
    }
    return "unknown";
}
// Fuel gives "perk_purchased_fuel". Changing a string in GetPerkName changes both this name and
// the "perk_type" field.
std::string AnalyticsEvent::PerkPurchased::Name() const { return "perk_purchased_" + GetPerkName(_perkType); }
void AnalyticsEvent::PerkPurchased::LogGameAnalyticsEvent() const {
    DesignEvent("perk_purchased", {{"perk_type", GetPerkName(_perkType)}});
}

std::string AnalyticsEvent::UpgradePurchased::GetUpgradeName(UpgradeType upgradeType) {
    switch (upgradeType) {
        case UpgradeType::MaxFuel: return "max_fuel";
        case UpgradeType::CoinMultiplier: return "coin_multiplier";
        case UpgradeType::Attractor: return "attractor";
    }
    return "unknown";
}
std::string AnalyticsEvent::UpgradePurchased::Name() const { return "upgrade_purchased_" + GetUpgradeName(_upgradeType); }
void AnalyticsEvent::UpgradePurchased::LogGameAnalyticsEvent() const {
    DesignEvent("upgrade_purchased", {{"upgrade_type", GetUpgradeName(_upgradeType)}});
}

// Takes just the ID, so the event does not need the WeaponData after Build returns.
AnalyticsEvent::WeaponUnlocked AnalyticsEvent::WeaponUnlocked::Build(const WeaponData& weaponData) {
    return WeaponUnlocked(weaponData.ID);
}
std::string AnalyticsEvent::WeaponUnlocked::Name() const { return "weapon_unlocked_" + _weaponId; }
void AnalyticsEvent::WeaponUnlocked::LogGameAnalyticsEvent() const {
    DesignEvent("weapon_unlocked", {{"weapon_id", _weaponId}});
}

AnalyticsEvent::SkinUnlocked AnalyticsEvent::SkinUnlocked::Build(const SkinData& skinData) {
    return SkinUnlocked(skinData.ID);
}
std::string AnalyticsEvent::SkinUnlocked::Name() const { return "skin_unlocked_" + _skinId; }
void AnalyticsEvent::SkinUnlocked::LogGameAnalyticsEvent() const { DesignEvent("skin_unlocked", {{"skin_id", _skinId}}); }

AnalyticsEvent::SkinSelected AnalyticsEvent::SkinSelected::Build(const SkinData& skinData) {
    return SkinSelected(skinData.ID);
}
std::string AnalyticsEvent::SkinSelected::Name() const { return "skin_selected_" + _skinId; }
void AnalyticsEvent::SkinSelected::LogGameAnalyticsEvent() const { DesignEvent("skin_selected", {{"skin_id", _skinId}}); }
