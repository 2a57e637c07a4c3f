#include "game/analytics/DrawItAnalyticsEvent.h"

#include "engine/core/Report.h"

void DrawItAnalyticsEvent::Log() const {
    Report::Write("analytics", {{"service", "firebase"}, {"name", Name()}});
    LogGameAnalyticsEvent();
}

void DrawItAnalyticsEvent::LevelStarted::LogGameAnalyticsEvent() const {
    Report::Write("analytics", {{"service", "gameanalytics"},
                                {"event", "design"},
                                {"name", "draw_it_level_started"},
                                {"fields", {{"level", _level}}}});
}
