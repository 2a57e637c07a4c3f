/*
 * Brings the ads SDK up once, then builds the ad units when its initialization answer arrives
 * through _handoff. Until then the unit pointers are null, and the asynchronous getters look at
 * them again each frame. The units take their identifiers from AdsKitSettings, and Update moves
 * the network's frame count on. OnDestroy shuts the SDK down before it frees the units.
 */
#include "kit/ads/AdsKit.h"

#include "engine/core/Debug.h"
#include "kit/ads/AdsKitSettings.h"

namespace TremoGameKit::Ads {

using AdNetworkSdk::MobileAds;

namespace {

// Ready at once when `get` already has it, else on the first frame that does.
template <class T, class Get>
Task<T> WaitFor(Get get) {
    while (!get()) co_await NextFrame{};
    // Nothing suspends between the loop's last test and this second call, so it returns the
    // pointer just seen.
    co_return get();
}

}  // namespace

void AdsKit::Start() { InitAds(); }

void AdsKit::InitAds() {
    // A second call must not initialize again: that would end in CreateUnits replacing units whose
    // pointers were already given out.
    if (_started) return;
    _started = true;
    MobileAds::Initialize([this](const MobileAds::InitializationStatus& status) {
        _handoff.Post([this, status] { OnInitialized(status); });
    });
    MobileAds::SetConsent(kConsentPartner, true);
}

void AdsKit::OnInitialized(const MobileAds::InitializationStatus& status) {
    for (const auto& adapter : status) {
        // States other than 0 and 1 leave no log line, and the units are created whatever the
        // adapters report.
        if (adapter.state == 0) Debug::Log("Adapter: " + adapter.name + " not ready.");
        else if (adapter.state == 1) Debug::Log("Adapter: " + adapter.name + " is initialized.");
    }
    CreateUnits();
}

void AdsKit::CreateUnits() {
    const AdsKitSettings& settings = AdsKitSettings::Instance();
    _bannerAd = std::make_unique<BannerAd>();
    _interstitialAd = std::make_unique<InterstitialAd>();
    _interstitialAdSecondary = std::make_unique<InterstitialAd>();
    // Filled as a local and moved in when complete, so GetRewardedAds gives either null or the
    // whole map. Of two entries with the same Id, the later one replaces the unit.
    auto rewarded = std::make_unique<RewardedMap>();
    for (const auto& unit : settings.RewardedVideoUnits)
        (*rewarded)[unit.Id] = std::make_unique<RewardedAd>(settings.AdMobRewardedVideoAdUnitId(unit.Id));
    _rewardedAds = std::move(rewarded);
    _rewardedInterstitialAd = std::make_unique<RewardedInterstitialAd>();
    _appOpenAd = std::make_unique<AppOpenAd>();
}

// Under a forced frame time the network counts frames: this one has passed.
void AdsKit::Update() {
    if (AdNetworkSdk::AdNetwork* network = AdNetworkSdk::AdNetwork::Current()) network->AdvanceFrame();
}

void AdsKit::OnDestroy() {
    // No SDK event may reach a unit that is going away.
    MobileAds::Shutdown();
    _appOpenAd.reset();
    _rewardedInterstitialAd.reset();
    _rewardedAds.reset();
    _interstitialAdSecondary.reset();
    _interstitialAd.reset();
    _bannerAd.reset();
}

Task<BannerAd*> AdsKit::GetBannerAdAsync() {
    return WaitFor<BannerAd*>([this] { return _bannerAd.get(); });
}
Task<InterstitialAd*> AdsKit::GetInterstitialAdAsync() {
    return WaitFor<InterstitialAd*>([this] { return _interstitialAd.get(); });
}
Task<InterstitialAd*> AdsKit::GetInterstitialAdSecondaryAsync() {
    return WaitFor<InterstitialAd*>([this] { return _interstitialAdSecondary.get(); });
}
Task<const AdsKit::RewardedMap*> AdsKit::GetRewardedAdAsync() {
    return WaitFor<const RewardedMap*>([this] { return static_cast<const RewardedMap*>(_rewardedAds.get()); });
}
Task<RewardedInterstitialAd*> AdsKit::GetRewardedInterstitialAdAsync() {
    return WaitFor<RewardedInterstitialAd*>([this] { return _rewardedInterstitialAd.get(); });
}
Task<AppOpenAd*> AdsKit::GetAppOpenAdAsync() {
    return WaitFor<AppOpenAd*>([this] { return _appOpenAd.get(); });
}

}  // namespace TremoGameKit::Ads
