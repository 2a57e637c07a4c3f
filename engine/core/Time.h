#pragma once

#include <atomic>
#include <cstdint>

// Game time. The engine advances it once per frame; inside a fixed step `deltaTime()` is the
// fixed step, as physics-step code expects.
class Time {
public:
    static float deltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static float timeScale() { return _timeScale; }
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static double time() { return _inFixedStep ? _fixedTime : _time; }
    static double fixedTime() { return _fixedTime; }
    static double unscaledTime() { return _unscaledTime.load(std::memory_order_relaxed); }
    static double realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount() { return _frameCount.load(std::memory_order_relaxed); }
    static bool inFixedTimeStep() { return _inFixedStep; }

    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
    static void SetMaximumDeltaTime(float dt) { _maximumDeltaTime = dt; }

    static void Reset();

private:
    friend class Engine;

    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _timeScale = 1.0f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
    static inline double _time = 0.0;
    static inline double _fixedTime = 0.0;
    // Atomic: log lines from other threads stamp the report with them.
    static inline std::atomic<double> _unscaledTime = 0.0;
    static inline std::atomic<int64_t> _frameCount = 0;
    static inline bool _inFixedStep = false;
};
