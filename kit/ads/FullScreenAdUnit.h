#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/ads/AdLoadingStatus.h"
#include "kit/ads/MainThreadHandoff.h"
#include "kit/ads/sdk/AdNetwork.h"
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
