/*
 * Takes a banner from load request to strip on screen and passes its events to the handlers.
 * LoadAd waits out the load delay on the network's schedule, decides the fill there, and sends a
 * filled banner to the main thread, where Appear builds the strip. Taps and payments go back
 * through the schedule, so that handlers run on the network's thread. The mutex guards the
 * handlers and the destroyed flag, which both threads use. Pending jobs hold the view weakly and
 * do nothing once it is gone.
 */
#include "kit/ads/sdk/BannerView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "kit/ads/sdk/AdNetwork.h"
#include "kit/ads/sdk/AdOverlay.h"
#include "kit/ads/sdk/BannerStrip.h"

namespace AdNetworkSdk {

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(std::move(unitId), size, position);
}

void BannerView::SetHandlers(Handlers handlers) {
    std::lock_guard lock(_mutex);
    _handlers = std::move(handlers);
}

// Copies the handler under the lock and calls it after release, so a handler may itself call
// SetHandlers or Destroy without deadlocking on the mutex. An unset handler is skipped.
template <class Member, class... Args>
void BannerView::Fire(Member Handlers::*handler, const Args&... args) {
    Member call;
    {
        std::lock_guard lock(_mutex);
        if (_destroyed) return;
        call = _handlers.*handler;
    }
    if (call) call(args...);
}

void BannerView::LoadAd() {
    AdNetwork* network = AdNetwork::Current();
    if (!network) {
        Debug::LogError("Ad network: banner load asked before the network started; nothing is loaded");
        return;
    }
    std::weak_ptr<BannerView> weak = weak_from_this();
    network->Schedule(network->settings().LoadDelaySeconds, [weak, network] {
        auto self = weak.lock();
        if (!self) return;
        const AdNetwork::Fill fill = network->DecideFill(AdFormat::Banner, self->_unitId);
        if (fill.error) return self->Fire(&Handlers::onFailedToLoad, *fill.error);
        // Fires before the strip exists, so visible() can still be false inside onLoaded.
        self->Fire(&Handlers::onLoaded);
        // The strip is drawn on the main thread; its impression is paid once it is up.
        MainThreadDispatcher::Enqueue([weak, creative = fill.creative] {
            if (auto view = weak.lock()) view->Appear(creative);
        });
    });
}

void BannerView::Appear(int creative) {
    AdNetwork* network = AdNetwork::Current();
    {
        std::lock_guard lock(_mutex);
        // Destroy may have run while this call waited in the main thread's queue; a strip made now
        // would have nobody to remove it.
        if (_destroyed || !network) return;
    }
    std::weak_ptr<BannerView> weak = weak_from_this();
    _strip = BannerStrip::Create(network->CreativeAt(creative), _size, _position, [weak] {
        if (auto view = weak.lock()) view->Tapped();
    });
    // A Hide made before the strip existed left only the flag, which is applied here.
    if (_hidden) _strip->gameObject().SetActive(false);
    const auto& paid = network->settings().PaidValueMicros;
    // Precision 3 is the precise grade. A format without a configured value pays 0, since at()
    // would throw for a missing key.
    const AdValue value{3, paid.count(AdFormat::Banner) ? paid.at(AdFormat::Banner) : 0, network->settings().CurrencyCode};
    network->Schedule(0.0, [weak, value] {
        if (auto view = weak.lock()) view->Fire(&Handlers::onPaid, value);
    });
}

void BannerView::Tapped() {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    network->Schedule(0.0, [weak] {
        if (auto view = weak.lock()) view->Fire(&Handlers::onOpening);
    });
    // The advertiser's page, as the player would see it after the tap.
    AdOverlay::Script landing;
    // Zero makes the page closable from its first frame.
    landing.closeAfterSeconds = 0.0f;
    landing.onClosed = [weak, network] {
        network->Schedule(0.0, [weak] {
            if (auto view = weak.lock()) view->Fire(&Handlers::onClosed);
        });
    };
    AdOverlay::Open(nullptr, std::move(landing));
}

bool BannerView::visible() const {
    std::lock_guard lock(_mutex);
    return !_destroyed && !_hidden && _strip && _strip->gameObject().activeSelf();
}

void BannerView::Hide() {
    _hidden = true;
    if (_strip) _strip->gameObject().SetActive(false);
}

void BannerView::Show() {
    _hidden = false;
    if (_strip) _strip->gameObject().SetActive(true);
}

void BannerView::Destroy() {
    {
        std::lock_guard lock(_mutex);
        _destroyed = true;
        _handlers = {};
    }
    if (_strip) Object::Destroy(&_strip->gameObject());
    _strip = nullptr;
}

}  // namespace AdNetworkSdk
