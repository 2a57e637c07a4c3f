#pragma once

#include <memory>

#include "kit/ads/AdLoadingStatus.h"
#include "kit/ads/BannerAdStatus.h"
#include "kit/ads/MainThreadHandoff.h"
#include "kit/ads/sdk/BannerView.h"
#include "kit/core/ISubject.h"
#include "kit/core/PublishSubject.h"

namespace TremoGameKit::Ads {

// The banner: built and loaded afresh at every show request; each request has its own stream.
class BannerAd {
public:
    using Stream = Core::ISubject<BannerAdStatus>;

    BannerAd() = default;
    ~BannerAd();
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    std::shared_ptr<Stream> ShowBanner(AdSize adSize, AdPosition position, int padding);
    std::shared_ptr<Stream> ShowBanner(int width, int height, AdPosition position);
    void HideBanner();
    void DestroyBanner();
    std::shared_ptr<Core::ISubject<AdLoadingStatus>> LoadingStatus() const { return _loadingSubject; }

    // The view on screen or hidden; none before the first show.
    const std::shared_ptr<AdNetworkSdk::BannerView>& view() const { return _ad; }

private:
    void StartRequest();
    void BuildView(AdNetworkSdk::AdSize size, AdPosition position);
    void AttachHandlers(AdNetworkSdk::BannerView& view);

    std::shared_ptr<AdNetworkSdk::BannerView> _ad;
    std::shared_ptr<Core::PublishSubject<BannerAdStatus>> _subject;
    std::shared_ptr<Core::PublishSubject<AdLoadingStatus>> _loadingSubject =
        std::make_shared<Core::PublishSubject<AdLoadingStatus>>(1);
    MainThreadHandoff _handoff;
};

}  // namespace TremoGameKit::Ads
