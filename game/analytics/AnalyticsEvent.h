/*
 * Declares the base class of the events and the nested event types. Constructors are private, so
 * callers make an event through its static Build, which stores just the value to report, if there
 * is one. The base supplies Log; a type supplies Name and LogGameAnalyticsEvent, and the latter
 * picks one of the protected helpers for a progression, design or ad event. Panel and ad events
 * are written out whole here, while the others have their methods defined in the source file.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/settings/PerkType.h"
#include "game/settings/UpgradeType.h"
#include "kit/services/GameAnalytics.h"

// Forward declarations are enough because Build takes these by reference; the source file includes
// the full types to read their ID.
class SkinData;
class WeaponData;

// One reportable moment of the melting game: a flat name for the analytics back end and a
// structured event for the game-analytics service. Built, logged and dropped at once:
// `AnalyticsEvent::LevelStarted::Build(level).Log();`
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;
    // The whole flat name, with any level, type or id suffix already in it; Log passes it on
    // unchanged.
    virtual std::string Name() const = 0;
    // Sends the structured half alone. Callers use Log, since calling this directly would leave
    // out the flat name.
    virtual void LogGameAnalyticsEvent() const = 0;
    void Log() const;

    // Declared here and defined below the class, because each type derives from AnalyticsEvent,
    // which must be complete before it can be a base.
    class LevelStarted;
    class LevelFailed;
    class LevelCompleted;
    class LevelRestarted;
    class PerkPurchased;
    class UpgradePurchased;
    class WeaponUnlocked;
    class SkinUnlocked;
    class SkinSelected;
    class SkinsPanelOpened;
    class UpgradesPanelOpened;
    class BannerAdViewed;
    class InterstitialAdViewed;
    class RewardedVideoAdViewed;
    class RewardReceived;

protected:
    using GAAdAction = TremoGameKit::Analytics::GAAdAction;
    using GAAdType = TremoGameKit::Analytics::GAAdType;

    // The game-analytics service's three event shapes.
    static void ProgressionEvent(TremoGameKit::Analytics::GAProgressionStatus status, const std::string& progression);
    // Without fields the default is an empty JSON object, not the null that a default-built json
    // would hold.
    static void DesignEvent(const std::string& eventName, nlohmann::json fields = nlohmann::json::object());
    static void AdEvent(TremoGameKit::Analytics::GAAdAction action, TremoGameKit::Analytics::GAAdType adType,
                        const std::string& placement);
};

class AnalyticsEvent::LevelStarted final : public AnalyticsEvent {
public:
    // Returns by value, so a chained Log() runs on a temporary that lives until the end of that
    // statement.
    static LevelStarted Build(int level) { return LevelStarted(level); }
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit LevelStarted(int level) : _level(level) {}
    int _level;
};

// Sends status Fail with the same progression text as LevelStarted, the bare level number, so both
// refer to the same level.
class AnalyticsEvent::LevelFailed final : public AnalyticsEvent {
public:
    static LevelFailed Build(int level) { return LevelFailed(level); }
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit LevelFailed(int level) : _level(level) {}
    int _level;
};

// Sends status Complete, again under the bare level number that LevelStarted used.
class AnalyticsEvent::LevelCompleted final : public AnalyticsEvent {
public:
    static LevelCompleted Build(int level) { return LevelCompleted(level); }
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit LevelCompleted(int level) : _level(level) {}
    int _level;
};

// Unlike the three level events above, this goes out as the design event "level_restarted" with
// the level in a field.
class AnalyticsEvent::LevelRestarted final : public AnalyticsEvent {
public:
    static LevelRestarted Build(int level) { return LevelRestarted(level); }
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit LevelRestarted(int level) : _level(level) {}
    int _level;
};

// Keeps the enumeration value and turns it into text through GetPerkName for both outputs, so the
// two cannot disagree.
class AnalyticsEvent::PerkPurchased final : public AnalyticsEvent {
public:
    static PerkPurchased Build(PerkType perkType) { return PerkPurchased(perkType); }
    // "length", "damage", ...; "unknown" for a value outside the enumeration.
    static std::string GetPerkName(PerkType perkType);
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit PerkPurchased(PerkType perkType) : _perkType(perkType) {}
    PerkType _perkType;
};

// Works like PerkPurchased, with GetUpgradeName as the one source of the text: CoinMultiplier
// gives "upgrade_purchased_coin_multiplier".
class AnalyticsEvent::UpgradePurchased final : public AnalyticsEvent {
public:
    static UpgradePurchased Build(UpgradeType upgradeType) { return UpgradePurchased(upgradeType); }
    // "max_fuel", "coin_multiplier", "attractor"; "unknown" for a value outside the enumeration.
    static std::string GetUpgradeName(UpgradeType upgradeType);
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit UpgradePurchased(UpgradeType upgradeType) : _upgradeType(upgradeType) {}
    UpgradeType _upgradeType;
};

// Holds its own copy of the weapon's ID, so it stays valid when the WeaponData is gone.
class AnalyticsEvent::WeaponUnlocked final : public AnalyticsEvent {
public:
    static WeaponUnlocked Build(const WeaponData& weaponData);
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit WeaponUnlocked(std::string weaponId) : _weaponId(std::move(weaponId)) {}
    std::string _weaponId;
};

// The id is both the suffix of the flat name and the "skin_id" field: an id of "gold" gives
// "skin_unlocked_gold".
class AnalyticsEvent::SkinUnlocked final : public AnalyticsEvent {
public:
    static SkinUnlocked Build(const SkinData& skinData);
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit SkinUnlocked(std::string skinId) : _skinId(std::move(skinId)) {}
    std::string _skinId;
};

// Carries the same data as SkinUnlocked under another event name, which keeps choosing a skin
// apart from unlocking it.
class AnalyticsEvent::SkinSelected final : public AnalyticsEvent {
public:
    static SkinSelected Build(const SkinData& skinData);
    std::string Name() const override;
    void LogGameAnalyticsEvent() const override;

private:
    explicit SkinSelected(std::string skinId) : _skinId(std::move(skinId)) {}
    std::string _skinId;
};

// Has no data to carry, so the flat name and the design event name are the same and the fields
// stay empty.
class AnalyticsEvent::SkinsPanelOpened final : public AnalyticsEvent {
public:
    static SkinsPanelOpened Build() { return SkinsPanelOpened(); }
    std::string Name() const override { return "skins_panel_opened"; }
    void LogGameAnalyticsEvent() const override { DesignEvent("skins_panel_opened"); }
};

// The reported name is "upgrade_panel_opened", singular unlike the class name; both methods must
// keep the same string.
class AnalyticsEvent::UpgradesPanelOpened final : public AnalyticsEvent {
public:
    static UpgradesPanelOpened Build() { return UpgradesPanelOpened(); }
    std::string Name() const override { return "upgrade_panel_opened"; }
    void LogGameAnalyticsEvent() const override { DesignEvent("upgrade_panel_opened"); }
};

// The placement goes only into the ad event; the flat name is the same for every placement, as
// with the other ad events below.
class AnalyticsEvent::BannerAdViewed final : public AnalyticsEvent {
public:
    static BannerAdViewed Build(std::string placement) { return BannerAdViewed(std::move(placement)); }
    std::string Name() const override { return "banner_ad_viewed"; }
    void LogGameAnalyticsEvent() const override { AdEvent(GAAdAction::Show, GAAdType::Banner, _placement); }

private:
    explicit BannerAdViewed(std::string placement) : _placement(std::move(placement)) {}
    std::string _placement;
};

// AdsManager logs this when it asks the kit for a show, without waiting for a status, so it counts
// shows requested and not ads watched to the end.
class AnalyticsEvent::InterstitialAdViewed final : public AnalyticsEvent {
public:
    static InterstitialAdViewed Build(std::string placement) { return InterstitialAdViewed(std::move(placement)); }
    std::string Name() const override { return "interstitial_ad_viewed"; }
    void LogGameAnalyticsEvent() const override { AdEvent(GAAdAction::Show, GAAdType::Interstitial, _placement); }

private:
    explicit InterstitialAdViewed(std::string placement) : _placement(std::move(placement)) {}
    std::string _placement;
};

// AdsManager logs this only after finding a loaded unit, just before the show starts.
class AnalyticsEvent::RewardedVideoAdViewed final : public AnalyticsEvent {
public:
    static RewardedVideoAdViewed Build(std::string placement) { return RewardedVideoAdViewed(std::move(placement)); }
    std::string Name() const override { return "rewarded_video_ad_viewed"; }
    void LogGameAnalyticsEvent() const override { AdEvent(GAAdAction::Show, GAAdType::RewardedVideo, _placement); }

private:
    explicit RewardedVideoAdViewed(std::string placement) : _placement(std::move(placement)) {}
    std::string _placement;
};

// Shares the RewardedVideo type with RewardedVideoAdViewed; the action, RewardReceived instead of
// Show, tells the two apart.
class AnalyticsEvent::RewardReceived final : public AnalyticsEvent {
public:
    static RewardReceived Build(std::string placement) { return RewardReceived(std::move(placement)); }
    std::string Name() const override { return "reward_received"; }
    void LogGameAnalyticsEvent() const override { AdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo, _placement); }

private:
    explicit RewardReceived(std::string placement) : _placement(std::move(placement)) {}
    std::string _placement;
};
