#pragma once

#include <functional>
#include <memory>

#include "kit/core/Observer.h"

namespace TremoGameKit::Core {

// The read side of a stream: what a publisher hands out, so that only it can submit or complete.
template <class T>
class ISubject {
public:
    virtual ~ISubject() = default;
    virtual std::shared_ptr<Observer<T>> Subscribe(std::function<void(const T&)> update) = 0;
    virtual std::shared_ptr<Observer<T>> Subscribe(std::function<void(const T&)> update,
                                                   std::function<void()> onComplete) = 0;
};

}  // namespace TremoGameKit::Core
