/*
 * Names the ad formats and works out the banner sizes that depend on the screen, in units of 1/360
 * of its width.
 */
#include "kit/ads/sdk/AdTypes.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace AdNetworkSdk {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case AdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

namespace {
float PixelsPerDp() { return std::max(1.0f, static_cast<float>(Screen::width()) / 360.0f); }
}  // namespace

AdSize AdSize::SmartBanner() {
    return {static_cast<int>(static_cast<float>(Screen::width()) / PixelsPerDp()), Screen::height() > 720 ? 50 : 32};
}

// On a screen 1080 pixels wide 1 dp is 3 pixels, so 1080 pixels give 360 dp and a portrait height
// of 360 * 3 / 20 = 54. Landscape gives 30, which is raised to 50.
AdSize AdSize::AnchoredAdaptive(int widthPixels, bool landscape) {
    const int width = std::max(1, static_cast<int>(static_cast<float>(widthPixels) / PixelsPerDp()));
    // Adaptive banners grow with the width, within the network's bounds.
    const int height = std::clamp(width * (landscape ? 1 : 3) / (landscape ? 12 : 20), 50, landscape ? 90 : 100);
    return {width, height, widthPixels};
}

}  // namespace AdNetworkSdk
