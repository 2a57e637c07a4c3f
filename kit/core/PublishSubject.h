#pragma once

#include "kit/core/Subject.h"

namespace TremoGameKit::Core {

// Passes values on and keeps the last `replay` of them for late subscribers.
template <class T>
class PublishSubject final : public Subject<T> {
public:
    explicit PublishSubject(int replay) : Subject<T>(replay) {}
};

}  // namespace TremoGameKit::Core
