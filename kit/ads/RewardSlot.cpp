/*
 * Pairs a close with its reward whichever of the two is reported first. Store keeps the reward,
 * Closed resolves at once or starts a timed wait on the ad network, and Take empties the slot when
 * the close is resolved.
 */
#include "kit/ads/RewardSlot.h"

#include "kit/ads/sdk/AdNetwork.h"

namespace TremoGameKit::Ads {

void RewardSlot::Clear() {
    std::lock_guard lock(_mutex);
    _reward.reset();
}

std::optional<RewardSlot::Payload> RewardSlot::Take() {
    std::lock_guard lock(_mutex);
    auto reward = std::move(_reward);
    // A moved-from optional still counts as holding a value, so it is reset to make the next Take
    // return nothing.
    _reward.reset();
    return reward;
}

bool RewardSlot::waiting() const {
    std::lock_guard lock(_mutex);
    return _wait != nullptr;
}

void RewardSlot::Store(Payload reward) {
    std::shared_ptr<CloseWait> wait;
    {
        std::lock_guard lock(_mutex);
        _reward = std::move(reward);
        wait = _wait;
    }
    if (wait) EndWait(wait, true);
}

void RewardSlot::Closed(std::function<void()> resolve) {
    auto wait = std::make_shared<CloseWait>();
    wait->resolve = std::move(resolve);
    AdNetworkSdk::AdNetwork* network = AdNetworkSdk::AdNetwork::Current();
    bool waits;
    {
        std::lock_guard lock(_mutex);
        waits = !_reward && network;
        if (waits) _wait = wait;
    }
    if (!waits) return EndWait(wait, false);
    const uint64_t job = network->Schedule(kCloseWaitSeconds, [this, wait] { EndWait(wait, false); });
    std::lock_guard lock(_mutex);
    // A reward stored before this line sees job 0 and cancels nothing; the timer then fires, finds
    // the wait ended and returns.
    wait->job = job;
}

// Whichever comes first, the reward or the timer, ends the wait; the other finds it ended.
void RewardSlot::EndWait(const std::shared_ptr<CloseWait>& wait, bool cancelTimer) {
    uint64_t job;
    {
        std::lock_guard lock(_mutex);
        if (wait->ended) return;
        wait->ended = true;
        job = wait->job;
        if (_wait == wait) _wait.reset();
    }
    if (cancelTimer && job != 0)
        if (AdNetworkSdk::AdNetwork* network = AdNetworkSdk::AdNetwork::Current()) network->Cancel(job);
    // Runs outside the lock, so it may call back into the slot.
    wait->resolve();
}

}  // namespace TremoGameKit::Ads
