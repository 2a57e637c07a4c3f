#pragma once

#include "kit/core/ISubject.h"

namespace TremoGameKit::Core {

// The read side of a stream that always holds a current value.
template <class T>
class IBehaviorSubject : public virtual ISubject<T> {
public:
    virtual T Value() const = 0;
};

}  // namespace TremoGameKit::Core
