/*
 * Draws a banner on its own canvas and keeps the game clear of it. Create converts the dp size to
 * screen pixels, lays out the band, strip, picture and badge, and passes the tap handler to a
 * button on the strip. The component it adds last remembers the height in pixels and whether the
 * banner sits at the bottom edge. Enabling and disabling it then claims and releases that space,
 * so hiding the object is enough to give the space back.
 */
#include "kit/ads/sdk/BannerStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/ads/sdk/AdCanvas.h"
#include "kit/ads/sdk/AdNetworkSettings.h"

namespace AdNetworkSdk {

namespace {

// Above the game's screens, below full-screen ads.
constexpr int kBannerSortingOrder = 900;

glm::vec2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1.0f};
        case AdPosition::TopLeft: return {0.0f, 1.0f};
        case AdPosition::TopRight: return {1.0f, 1.0f};
        case AdPosition::BottomLeft: return {0.0f, 0.0f};
        case AdPosition::BottomRight: return {1.0f, 0.0f};
        case AdPosition::Center: return {0.5f, 0.5f};
        // Leaves the switch for the return below, which also serves a value outside the enum.
        case AdPosition::Bottom: break;
    }
    return {0.5f, 0.0f};
}

bool AtBottomEdge(AdPosition position) {
    return position == AdPosition::Bottom || position == AdPosition::BottomLeft || position == AdPosition::BottomRight;
}

}  // namespace

BannerStrip* BannerStrip::Create(const Creative* creative, AdSize size, AdPosition position, std::function<void()> onTap) {
    // Must match the dp scale used for the adaptive sizes. On a screen 1080 pixels wide the factor
    // is 3, so a 320 x 50 banner becomes 960 x 150 pixels.
    const float pixelsPerDp = std::max(1.0f, static_cast<float>(Screen::width()) / 360.0f);
    const glm::vec2 pixels(static_cast<float>(size.width) * pixelsPerDp, static_cast<float>(size.height) * pixelsPerDp);
    Canvas* canvas = AdCanvas::Make("BannerAd", kBannerSortingOrder, 0.0f);
    Transform& root = canvas->transform();
    const glm::vec2 anchor = Anchor(position);
    if (AtBottomEdge(position)) {
        // The band spans the whole bottom edge, so nothing of the game shows beside the ad.
        RectTransform* band = AdCanvas::Place("Band", root, {0.5f, 0.0f}, {static_cast<float>(Screen::width()), pixels.y});
        AdCanvas::Shape(*band, {0.06f, 0.07f, 0.12f, 1.0f}, 0.0f);
    }
    RectTransform* strip = AdCanvas::Place("Strip", root, anchor, pixels);
    AdCanvas::Shape(*strip, {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    if (creative) AdCanvas::Picture(*AdCanvas::Fill("Creative", strip->transform()), creative->Texture);
    RectTransform* badge = AdCanvas::Place("AdBadge", strip->transform(), {0.0f, 1.0f}, {pixels.y * 0.5f, pixels.y * 0.3f});
    AdCanvas::Shape(*badge, {1.0f, 0.80f, 0.16f, 1.0f}, 4.0f);
    AdCanvas::Label(*AdCanvas::Fill("Text", badge->transform(), 2.0f), "Ad", pixels.y * 0.22f, {0.13f, 0.14f, 0.24f, 1.0f});
    strip->gameObject().AddComponent<Button>()->onClick().Add(std::move(onTap));
    // Rounds to the nearest pixel: 50 dp on a screen 1000 pixels wide is 138.9, which reserves
    // 139.
    const int reserved = static_cast<int>(pixels.y + 0.5f);
    return canvas->gameObject().AddComponent<BannerStrip>(reserved, AtBottomEdge(position));
}

void BannerStrip::OnEnable() {
    if (_reservesBottom) Screen::SetReservedBottom(_heightPixels);
}

void BannerStrip::OnDisable() {
    if (_reservesBottom) Screen::SetReservedBottom(0);
}

}  // namespace AdNetworkSdk
