#pragma once

#include <utility>

#include "kit/core/IBehaviorSubject.h"
#include "kit/core/Subject.h"

namespace TremoGameKit::Core {

// A stream that always holds a current value: a new subscriber receives it at once.
template <class T>
class BehaviorSubject final : public Subject<T>, public IBehaviorSubject<T> {
public:
    explicit BehaviorSubject(T initialValue) : Subject<T>(std::move(initialValue), 1) {}

    // After completion it keeps returning the last value.
    T Value() const override { return this->_values.front(); }
};

}  // namespace TremoGameKit::Core
