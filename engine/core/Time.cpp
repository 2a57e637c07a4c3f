/*
 * Puts the whole static clock state back to its starting values, which repeat the header's
 * initialisers and must match them.
 */
#include "engine/core/Time.h"

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _fixedDeltaTime = 0.02f;
    _timeScale = 1.0f;
    _stopReasons = 0;
    _maximumDeltaTime = 1.0f / 3.0f;
    _time = 0.0;
    _fixedTime = 0.0;
    _unscaledTime = 0.0;
    _frameCount = 0;
    _inFixedStep = false;
}
