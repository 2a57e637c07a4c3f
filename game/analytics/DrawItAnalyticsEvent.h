#pragma once

#include <string>

#include "game/analytics/AnalyticsEvent.h"

// The DrawIt mode's reportable moments; every one carries level number 0.
// `DrawItAnalyticsEvent::LevelCompleted::Build(0).Log();`
class DrawItAnalyticsEvent {
public:
    virtual ~DrawItAnalyticsEvent() = default;
    virtual std::string Name() const = 0;
    virtual void LogGameAnalyticsEvent() const = 0;
    void Log() const;

    class LevelStarted;
    class LevelProgress25;
    class LevelProgress50;
    class LevelProgress75;
    class LevelCompleted;
};

class DrawItAnalyticsEvent::LevelStarted final : public DrawItAnalyticsEvent {
public:
    static LevelStarted Build(int level) { return LevelStarted(level); }
    std::string Name() const override { return "draw_it_level_started_" + std::to_string(_level); }
    void LogGameAnalyticsEvent() const override;

private:
    explicit LevelStarted(int level) : _level(level) {}
    int _level;
};

// The design events of the board's progress share one shape: "draw_it_level_<what>".
class DrawItLevelDesignEvent : public AnalyticsEvent {
public:
    std::string Name() const override { return "draw_it_level_" + _what + "_" + std::to_string(_level); }
    void LogGameAnalyticsEvent() const override { DesignEvent("draw_it_level_" + _what, {{"level", _level}}); }

protected:
    DrawItLevelDesignEvent(std::string what, int level) : _what(std::move(what)), _level(level) {}

private:
    std::string _what;
    int _level;
};

class DrawItAnalyticsEvent::LevelProgress25 final : public DrawItLevelDesignEvent {
public:
    static LevelProgress25 Build(int level) { return LevelProgress25(level); }

private:
    explicit LevelProgress25(int level) : DrawItLevelDesignEvent("progress_25", level) {}
};

class DrawItAnalyticsEvent::LevelProgress50 final : public DrawItLevelDesignEvent {
public:
    static LevelProgress50 Build(int level) { return LevelProgress50(level); }

private:
    explicit LevelProgress50(int level) : DrawItLevelDesignEvent("progress_50", level) {}
};

class DrawItAnalyticsEvent::LevelProgress75 final : public DrawItLevelDesignEvent {
public:
    static LevelProgress75 Build(int level) { return LevelProgress75(level); }

private:
    explicit LevelProgress75(int level) : DrawItLevelDesignEvent("progress_75", level) {}
};

class DrawItAnalyticsEvent::LevelCompleted final : public DrawItLevelDesignEvent {
public:
    static LevelCompleted Build(int level) { return LevelCompleted(level); }

private:
    explicit LevelCompleted(int level) : DrawItLevelDesignEvent("completed", level) {}
};
