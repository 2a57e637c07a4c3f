#pragma once

// Frames per second, measured every `UpdateInterval` seconds of real time, with a running
// average and a running median that smooth out single slow measurements.
class FPSCounter {
public:
    float UpdateInterval = 0.5f;
    bool ShowMedian = false;
    float MedianLearnrate = 0.05f;

    float FPS() const { return ShowMedian ? _median : _currentFPS; }
    float CurrentFPS() const { return _currentFPS; }
    float FPSMedian() const { return _median; }
    float FPSAverage() const { return _average; }
    // At least one measurement was made; until then every reading is 0.
    bool HasMeasured() const { return _hasMeasured; }

    void Setup() { _timeleft = UpdateInterval; }
    // One frame that took `unscaledDeltaTime` seconds of real time. The game's time scale plays
    // no part: a paused game still draws its frames, and they are what the player sees.
    void Step(float unscaledDeltaTime);
    void ResetMedianAndAverage();

private:
    void Measure();

    float _accum = 0.0f;
    int _frames = 0;
    float _timeleft = 0.0f;
    float _currentFPS = 0.0f;
    float _median = 0.0f;
    float _average = 0.0f;
    bool _hasMeasured = false;
};
