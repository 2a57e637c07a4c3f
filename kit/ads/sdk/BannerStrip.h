#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "kit/ads/sdk/AdTypes.h"

namespace AdNetworkSdk {

struct Creative;

// A banner on screen. At the bottom edge it reserves its band, so that the game lays itself out
// above it while it shows.
class BannerStrip final : public Component {
public:
    static BannerStrip* Create(const Creative* creative, AdSize size, AdPosition position, std::function<void()> onTap);

    BannerStrip(int heightPixels, bool reservesBottom) : _heightPixels(heightPixels), _reservesBottom(reservesBottom) {}
    int heightPixels() const { return _heightPixels; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int _heightPixels;
    bool _reservesBottom;
};

}  // namespace AdNetworkSdk
