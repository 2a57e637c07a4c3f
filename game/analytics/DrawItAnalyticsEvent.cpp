/*
 * Sends a DrawIt event's flat name first and its structured form second, and gives level events a
 * shared design-event shape.
 */
#include "game/analytics/DrawItAnalyticsEvent.h"

#include "kit/services/AnalyticsKit.h"
#include "kit/services/GameAnalytics.h"

void DrawItAnalyticsEvent::Log() const {
    TremoGameKit::Analytics::AnalyticsKit::LogEvent(Name());
    LogGameAnalyticsEvent();
}

void DrawItAnalyticsEvent::LevelDesignEvent(const std::string& eventName, int32_t level) {
    TremoGameKit::Analytics::GameAnalytics::NewDesignEvent(eventName, {{"level", level}});
}
