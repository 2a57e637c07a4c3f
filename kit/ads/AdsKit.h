#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "kit/ads/AppOpenAd.h"
#include "kit/ads/BannerAd.h"
#include "kit/ads/InterstitialAd.h"
#include "kit/ads/RewardedAd.h"
#include "kit/ads/RewardedInterstitialAd.h"
#include "kit/ads/sdk/MobileAds.h"
#include "kit/core/SingletonComponent.h"

namespace TremoGameKit::Ads {

// The kit's one entry to advertising: starts the ads SDK, then makes one object per ad unit.
// Until the SDK has answered every unit is none; the asynchronous getters wait for them.
class AdsKit : public Core::SingletonComponent<AdsKit> {
public:
    using RewardedMap = std::map<std::string, std::unique_ptr<RewardedAd>>;

    // The mediation partner whose consent flag the kit sets.
    static constexpr const char* kConsentPartner = "HouseAds";

    BannerAd* GetBannerAd() const { return _bannerAd.get(); }
    InterstitialAd* GetInterstitialAd() const { return _interstitialAd.get(); }
    InterstitialAd* GetInterstitialAdSecondary() const { return _interstitialAdSecondary.get(); }
    // Null until the units exist.
    const RewardedMap* GetRewardedAds() const { return _rewardedAds.get(); }
    RewardedInterstitialAd* GetRewardedInterstitialAd() const { return _rewardedInterstitialAd.get(); }
    AppOpenAd* GetAppOpenAd() const { return _appOpenAd.get(); }

    Task<BannerAd*> GetBannerAdAsync();
    Task<InterstitialAd*> GetInterstitialAdAsync();
    Task<InterstitialAd*> GetInterstitialAdSecondaryAsync();
    Task<const RewardedMap*> GetRewardedAdAsync();
    Task<RewardedInterstitialAd*> GetRewardedInterstitialAdAsync();
    Task<AppOpenAd*> GetAppOpenAdAsync();

    void InitAds();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInitialized(const AdNetworkSdk::MobileAds::InitializationStatus& status);
    void CreateUnits();

    std::unique_ptr<BannerAd> _bannerAd;
    std::unique_ptr<InterstitialAd> _interstitialAd;
    std::unique_ptr<InterstitialAd> _interstitialAdSecondary;
    std::unique_ptr<RewardedMap> _rewardedAds;
    std::unique_ptr<RewardedInterstitialAd> _rewardedInterstitialAd;
    std::unique_ptr<AppOpenAd> _appOpenAd;
    MainThreadHandoff _handoff;
    bool _started = false;
};

}  // namespace TremoGameKit::Ads
