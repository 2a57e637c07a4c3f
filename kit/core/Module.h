#pragma once

namespace TremoGameKit {

// The kit's optional modules, as its tooling lists them.
enum class Module {
    Core = 0,
    AppTrackingTrasparency = 1,
    Ads = 2,
    FirebaseAnalytics = 3,
    FacebookAnalytics = 4,
    RemoteConfig = 5,
    Messaging = 6,
    Crashlytics = 7,
    Rating = 8,
    Offline = 9,
    UI = 10,
};

}  // namespace TremoGameKit
