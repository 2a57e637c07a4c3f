#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace TremoGameKit::Analytics {

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

// The game-analytics service's client: progression, design and ad events. Events reported
// before `Initialize` are held (up to a bound) and delivered by it. This platform's stand-in
// delivers each to the journal as service "gameanalytics" and to the run report as kind
// "analytics"; the line's "name" is the design event's name, else "progression" or "ad".
class GameAnalytics {
public:
    static void Initialize();
    static bool IsInitialized();

    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
    // `fields` is an object of custom fields, or empty.
    static void NewDesignEvent(const std::string& eventName, nlohmann::json fields = nlohmann::json::object());
    static void NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adNetwork, const std::string& placement);

    static const char* StatusName(GAProgressionStatus status);
    static const char* ActionName(GAAdAction action);
    static const char* AdTypeName(GAAdType type);

    // Forgets the start-up and the held events (a new run in the same process: tests).
    static void Reset();
};

}  // namespace TremoGameKit::Analytics
