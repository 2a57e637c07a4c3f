#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace TremoGameKit::Ads {

// The reward a rewarded unit has been told of and not yet delivered, and the short wait after a
// close for a reward the SDK reports late. The SDK's thread writes both; the main thread reads
// the reward when it resolves the close, so both sit behind one lock.
class RewardSlot {
public:
    struct Payload {
        std::string Type;
        double Amount = 0.0;
    };
    static constexpr double kCloseWaitSeconds = 0.5;

    void Clear();
    // A reward came (SDK thread): kept; a running close wait ends now and resolves.
    void Store(Payload reward);
    // The ad closed (SDK thread): `resolve` runs at once when a reward is in, else when the wait
    // ends, early by a reward or after kCloseWaitSeconds. It runs once per close.
    void Closed(std::function<void()> resolve);
    // The reward as it stands now, cleared (main thread, when resolving).
    std::optional<Payload> Take();
    bool waiting() const;

private:
    struct CloseWait {
        std::function<void()> resolve;
        uint64_t job = 0;
        bool ended = false;
    };
    void EndWait(const std::shared_ptr<CloseWait>& wait, bool cancelTimer);

    mutable std::mutex _mutex;
    std::optional<Payload> _reward;
    std::shared_ptr<CloseWait> _wait;
};

}  // namespace TremoGameKit::Ads
