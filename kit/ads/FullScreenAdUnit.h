#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "kit/ads/AdError.h"
#include "kit/ads/AdLoadingStatus.h"
#include "kit/ads/MainThreadHandoff.h"
#include "kit/ads/sdk/AdNetwork.h"
#include "kit/ads/sdk/FullScreenAd.h"
#include "kit/core/ISubject.h"
#include "kit/core/PublishSubject.h"

namespace TremoGameKit::Ads {

// What the four full-screen units share: the loading stream, the status stream of the show that
// is running, the show rule, the hand-off to the main thread and the paced reload.
template <class StatusT>
class FullScreenAdUnit {
public:
    using Stream = Core::ISubject<StatusT>;

    std::shared_ptr<Core::ISubject<AdLoadingStatus>> LoadingStatus() const { return _loadingSubject; }

protected:
    FullScreenAdUnit() = default;
    ~FullScreenAdUnit() = default;

    // Ready: a fresh stream for this show, unless the last one is still open. Not ready: a load
    // starts and the answer says so. Both refusals hold their one status and never complete.
    std::shared_ptr<Stream> ShowWhen(bool ready, const std::function<void()>& show, const std::function<void()>& load) {
        if (ready) {
            if (_subject && !_subject->IsCompleted()) return Holding(typename StatusT::AdAlreadyRunning{});
            _subject = std::make_shared<Core::PublishSubject<StatusT>>(1);
            auto started = _subject;
            show();
            return started;
        }
        load();
        return Holding(typename StatusT::AdNotReady{});
    }

    void SubmitCurrent(const StatusT& status) {
        if (_subject) _subject->Submit(status);
    }
    void CompleteCurrent() {
        if (_subject) _subject->Complete();
    }
    void SubmitLoading(AdLoadingStatus status) { _loadingSubject->Submit(status); }

    // For the SDK's thread: hands work over without touching the unit, which may be going away.
    auto Poster() const {
        return [alive = _handoff.alive()](std::function<void()> work) { MainThreadHandoff::Post(alive, std::move(work)); };
    }
    std::weak_ptr<const char> alive() const { return _handoff.alive(); }

    // A failed load comes back after a growing wait instead of at once: offline, six units would
    // otherwise ask every frame for ever.
    void RetryLater(std::function<void()> load) {
        AdNetworkSdk::AdNetwork* network = AdNetworkSdk::AdNetwork::Current();
        if (!network) return;
        const uint64_t generation = ++_loadGeneration;
        network->Schedule(_backoff.Next(), [this, alive = _handoff.alive(), generation, load = std::move(load)] {
            MainThreadHandoff::Post(alive, [this, generation, load] {
                if (generation == _loadGeneration) load();
            });
        });
    }
    // The show's handlers every unit attaches alike: opening, impression and paid report on the
    // show's stream; a failed show reports, ends the stream and calls `reload`. A unit sets its
    // own close (and reward) handling on what this returns.
    AdNetworkSdk::FullScreenAd::Handlers ShowHandlers(std::function<void()> reload) {
        auto post = Poster();
        AdNetworkSdk::FullScreenAd::Handlers on;
        on.onOpening = [this, post] { post([this] { SubmitCurrent({typename StatusT::AdOpening{}}); }); };
        on.onImpression = [this, post] { post([this] { SubmitCurrent({typename StatusT::AdRecordImpression{}}); }); };
        on.onPaid = [this, post](const AdNetworkSdk::AdValue& value) {
            typename StatusT::PaidEvent paid{PrecisionTypeFrom(value.precision), value.valueMicros, value.currencyCode};
            post([this, paid] { SubmitCurrent({paid}); });
        };
        on.onFailedToShow = [this, post, reload = std::move(reload)](const AdNetworkSdk::AdError& sdkError) {
            AdError error = AdError::FromShowError(sdkError);
            post([this, error, reload] {
                SubmitCurrent({typename StatusT::AdFailedToShow{error}});
                CompleteCurrent();
                reload();
            });
        };
        return on;
    }
    // For a unit that loads through its own ad object: a load reports on the loading stream, and
    // a failed one comes back later through `reload`.
    void AddLoadHandlers(AdNetworkSdk::FullScreenAd::Handlers& on, std::function<void()> reload) {
        auto post = Poster();
        on.onLoaded = [this, post] {
            post([this] {
                LoadSucceeded();
                SubmitLoading({AdLoadingStatus::AdLoaded{}});
            });
        };
        on.onFailedToLoad = [this, post, reload = std::move(reload)](const AdNetworkSdk::AdError& sdkError) {
            AdError error = AdError::FromLoadError(sdkError);
            post([this, error, reload] {
                SubmitLoading({AdLoadingStatus::AdFailedToLoad{error}});
                RetryLater(reload);
            });
        };
    }
    // For a unit that loads through the SDK's load call: what its callback reports, on the SDK's
    // thread, through the `post` taken when the load started.
    template <class Post>
    void ReportLoad(const Post& post, const std::optional<AdNetworkSdk::AdError>& sdkError) {
        if (!sdkError) return post([this] { SubmitLoading({AdLoadingStatus::AdLoaded{}}); });
        AdError error = AdError::FromLoadError(*sdkError);
        post([this, error] { SubmitLoading({AdLoadingStatus::AdFailedToLoad{error}}); });
    }

    // A load started for any other reason makes a pending retry moot.
    void LoadStarted() { ++_loadGeneration; }
    void LoadSucceeded() { _backoff.Reset(); }

private:
    template <class Member>
    static std::shared_ptr<Stream> Holding(Member member) {
        auto refusal = std::make_shared<Core::PublishSubject<StatusT>>(1);
        refusal->Submit(StatusT{member});
        return refusal;
    }

    std::shared_ptr<Core::PublishSubject<AdLoadingStatus>> _loadingSubject =
        std::make_shared<Core::PublishSubject<AdLoadingStatus>>(1);
    std::shared_ptr<Core::PublishSubject<StatusT>> _subject;
    MainThreadHandoff _handoff;
    RetryBackoff _backoff;
    uint64_t _loadGeneration = 0;
};

}  // namespace TremoGameKit::Ads
