#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

// How a value type moves: the straight path, and the steps that relative and incremental
// tweens take. Any type with +, - and * float works; specialise for others.
template <class T>
struct TweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Delta(const T& from, const T& to) { return to - from; }
    static T Offset(const T& value, const T& delta, int times) { return value + delta * static_cast<float>(times); }
};

template <>
struct TweenValue<int> {
    static int Lerp(int from, int to, float t) {
        return static_cast<int>(std::lround(from + static_cast<double>(to - from) * t));
    }
    static int Delta(int from, int to) { return to - from; }
    static int Offset(int value, int delta, int times) { return value + delta * times; }
};

template <>
struct TweenValue<double> {
    static double Lerp(double from, double to, float t) { return from + (to - from) * t; }
    static double Delta(double from, double to) { return to - from; }
    static double Offset(double value, double delta, int times) { return value + delta * times; }
};

// Rotations take the short way round; a relative rotation is applied after the start one.
template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) { return glm::slerp(from, to, t); }
    static glm::quat Delta(const glm::quat& from, const glm::quat& to) { return glm::inverse(from) * to; }
    static glm::quat Offset(glm::quat value, const glm::quat& delta, int times) {
        for (int i = 0; i < times; ++i) value = value * delta;
        return value;
    }
};

// A tween of one value read through a getter and written through a setter.
template <class T>
class TweenerCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Replaces the straight path: the value at eased progress t, given the start and the end.
    using Shape = std::function<T(const T& start, const T& end, float t)>;

    TweenerCore(Getter getter, Setter setter, T end, double duration)
        : TweenCore(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _endGiven(end) {}

    void SetShape(Shape shape) { _shape = std::move(shape); }

protected:
    void Startup() override {
        _start = _getter ? _getter() : _endGiven;
        _end = relative() ? TweenValue<T>::Offset(_start, _endGiven, 1) : _endGiven;
    }

    void ApplySpan(int loop, double /*from*/, double to) override {
        if (!_setter || !TargetsAlive()) return;
        const double forward = Backwards(loop) ? _duration - to : to;
        const float progress = _duration > 0.0 ? static_cast<float>(forward / _duration) : 1.0f;
        T start = _start;
        T end = _end;
        if (loopType() == LoopType::Incremental && loop > 0) {
            const T delta = TweenValue<T>::Delta(_start, _end);
            start = TweenValue<T>::Offset(_start, delta, loop);
            end = TweenValue<T>::Offset(_end, delta, loop);
        }
        const float eased = EaseAt(progress);
        _setter(_shape ? _shape(start, end, eased) : TweenValue<T>::Lerp(start, end, eased));
    }

private:
    Getter _getter;
    Setter _setter;
    Shape _shape;
    T _start{};
    T _end;
    T _endGiven;
};
