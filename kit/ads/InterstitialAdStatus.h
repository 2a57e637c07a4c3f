#pragma once

#include "kit/ads/FullScreenAdStatus.h"
#include "kit/ads/RewardedAdStatus.h"

namespace TremoGameKit::Ads {

// The other three full-screen kinds share the rewarded unit's statuses.
struct InterstitialAdTag {};
using InterstitialAdStatus = FullScreenAdStatus<InterstitialAdTag, NoClosedStatus>;

struct RewardedInterstitialAdTag {};
using RewardedInterstitialAdStatus = FullScreenAdStatus<RewardedInterstitialAdTag, RewardedInterstitialAdClosedStatus>;

struct AppOpenAdTag {};
using AppOpenAdStatus = FullScreenAdStatus<AppOpenAdTag, NoClosedStatus>;

}  // namespace TremoGameKit::Ads
