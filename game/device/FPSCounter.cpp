/*
 * Step collects the rate of each frame, and Measure turns the collected rates into one reading
 * when the interval has run out, then starts the next interval.
 */
#include "game/device/FPSCounter.h"

#include <algorithm>
#include <cmath>

void FPSCounter::Step(float unscaledDeltaTime) {
    // A frame that took no time (the first one) has no rate.
    if (!(unscaledDeltaTime > 0.0f)) return;
    _timeleft -= unscaledDeltaTime;
    _accum += 1.0f / unscaledDeltaTime;
    ++_frames;
    if (_timeleft <= 0.0f) Measure();
}

void FPSCounter::Measure() {
    const float fps = _accum / static_cast<float>(_frames);
    _currentFPS = fps;
    _hasMeasured = true;
    _average += (std::fabs(fps) - _average) * 0.1f;
    // The step uses the average just updated: a first reading of 60 makes it 6, so the median
    // moves by 0.3.
    const float step = std::min(_average * MedianLearnrate, std::fabs(fps - _median));
    _median += fps >= _median ? step : -step;
    _timeleft = UpdateInterval;
    _accum = 0.0f;
    _frames = 0;
}

void FPSCounter::ResetMedianAndAverage() {
    _median = 0.0f;
    _average = 0.0f;
}
