#pragma once

#include <cstdint>
#include <string>

// The local ad network's vocabulary: what its ad objects report to their handlers.
namespace AdNetworkSdk {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

const char* AdFormatName(AdFormat format);

// The network's error codes.
enum ErrorCode : int32_t {
    InternalError = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    AdReused = 4,
    AdNotReady = 5,
};

// Why a load or a show failed. Load errors carry the response they came from; show errors do not.
struct AdError {
    int32_t code = InternalError;
    std::string domain;
    std::string message;
    std::string responseId;
    std::string mediationAdapterClassName;
};

// Revenue of one impression, in micros of the currency.
struct AdValue {
    int32_t precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// Banner sizes in density-independent pixels; the network draws 1 dp as Screen width / 360.
struct AdSize {
    int width = 320;
    int height = 50;
    int adaptiveWidthPixels = 0;  // the screen width an adaptive size was asked for; 0 otherwise
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize Leaderboard() { return {728, 90}; }
    static AdSize SmartBanner();
    // An anchored adaptive banner for `width` pixels of screen.
    static AdSize AnchoredAdaptive(int widthPixels, bool landscape);
};

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

enum class ScreenOrientation { Portrait, Landscape };

}  // namespace AdNetworkSdk
