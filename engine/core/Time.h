#pragma once

#include <atomic>
#include <cstdint>

// Why game time is stopped. Each holder stops and resumes its own reason, so closing an ad never
// unpauses a game the player paused.
enum class TimeStopReason : uint8_t { Pause, FullScreenAd, SocialSdk, Question };

// Game time. The engine advances it once per frame; inside a fixed step `deltaTime()` is the
// fixed step, as physics-step code expects.
class Time {
public:
    static float deltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    // 0 while any stop reason holds, else the base scale (1 unless a test or tool changed it).
    static float timeScale() { return _stopReasons != 0 ? 0.0f : _timeScale; }
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static double time() { return _inFixedStep ? _fixedTime : _time; }
    static double fixedTime() { return _fixedTime; }
    static double unscaledTime() { return _unscaledTime.load(std::memory_order_relaxed); }
    static double realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount() { return _frameCount.load(std::memory_order_relaxed); }
    static bool inFixedTimeStep() { return _inFixedStep; }

    // The base scale, for tools and tests; game code stops time through Stop/Resume instead.
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static void Stop(TimeStopReason reason) { _stopReasons |= Bit(reason); }
    static void Resume(TimeStopReason reason) { _stopReasons &= static_cast<uint8_t>(~Bit(reason)); }
    static bool IsStopped() { return _stopReasons != 0; }
    static bool IsStoppedFor(TimeStopReason reason) { return (_stopReasons & Bit(reason)) != 0; }
    static void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
    static void SetMaximumDeltaTime(float dt) { _maximumDeltaTime = dt; }

    static void Reset();

private:
    friend class Engine;

    static uint8_t Bit(TimeStopReason reason) { return static_cast<uint8_t>(1u << static_cast<unsigned>(reason)); }

    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _timeScale = 1.0f;
    static inline uint8_t _stopReasons = 0;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
    static inline double _time = 0.0;
    static inline double _fixedTime = 0.0;
    // Atomic: log lines from other threads stamp the report with them.
    static inline std::atomic<double> _unscaledTime = 0.0;
    static inline std::atomic<int64_t> _frameCount = 0;
    static inline bool _inFixedStep = false;
};
