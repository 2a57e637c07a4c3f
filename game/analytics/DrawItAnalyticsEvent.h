/*
 * Declares the DrawIt events, made with Build and sent with Log like those of the main catalogue.
 * LevelStarted derives from DrawItAnalyticsEvent and sends through LevelDesignEvent. The progress
 * and completion classes are nested here by name yet derive from AnalyticsEvent, so they use that
 * class's Log and DesignEvent. One macro writes those four, which differ only in class name and
 * event string.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/analytics/AnalyticsEvent.h"

// The DrawIt mode's reportable moments: a picture started, a quarter, half and three quarters
// of it built, and finished. Each is a design event carrying "level".
// `DrawItAnalyticsEvent::LevelCompleted::Build(0).Log();`
class DrawItAnalyticsEvent {
public:
    virtual ~DrawItAnalyticsEvent() = default;
    virtual std::string Name() const = 0;
    virtual void LogGameAnalyticsEvent() const = 0;
    void Log() const;

    class LevelStarted;
    // This class and the three after it do not derive from the enclosing one, so a
    // DrawItAnalyticsEvent reference cannot refer to them.
    class LevelProgress25;
    class LevelProgress50;
    class LevelProgress75;
    class LevelCompleted;

protected:
    static void LevelDesignEvent(const std::string& eventName, int32_t level);
};

// For level 0 the flat name is "draw_it_level_started_0", while the design event keeps its fixed
// name and puts 0 in "level".
class DrawItAnalyticsEvent::LevelStarted final : public DrawItAnalyticsEvent {
public:
    static LevelStarted Build(int32_t level) { return LevelStarted(level); }
    std::string Name() const override { return "draw_it_level_started_" + std::to_string(_level); }
    void LogGameAnalyticsEvent() const override { LevelDesignEvent("draw_it_level_started", _level); }

private:
    explicit LevelStarted(int32_t level) : _level(level) {}
    int32_t _level;
};

// The progress and completion events are of the main catalogue's family.
#define MELTPAINT_DRAWIT_EVENT(Class, eventName)                                                    \
    class DrawItAnalyticsEvent::Class final : public AnalyticsEvent {                              \
    public:                                                                                         \
        static Class Build(int32_t level) { return Class(level); }                                 \
        std::string Name() const override { return std::string(eventName "_") + std::to_string(_level); } \
        void LogGameAnalyticsEvent() const override { DesignEvent(eventName, {{"level", _level}}); } \
                                                                                                    \
    private:                                                                                        \
        explicit Class(int32_t level) : _level(level) {}                                           \
        int32_t _level;                                                                             \
    };

// The macro joins "_" to the name as adjacent literals, so the second argument must be a string
// literal: level 2 gives "draw_it_level_progress_25_2".
MELTPAINT_DRAWIT_EVENT(LevelProgress25, "draw_it_level_progress_25")
MELTPAINT_DRAWIT_EVENT(LevelProgress50, "draw_it_level_progress_50")
MELTPAINT_DRAWIT_EVENT(LevelProgress75, "draw_it_level_progress_75")
MELTPAINT_DRAWIT_EVENT(LevelCompleted, "draw_it_level_completed")

#undef MELTPAINT_DRAWIT_EVENT
