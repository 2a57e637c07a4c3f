#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/IDisposer.h"

namespace TremoGameKit::Core {

// One subscription to a subject. The subscriber holds it and disposes it; disposing it again, or
// after its subject completed or died, does nothing. Observers compare by identity.
template <class T>
class Observer : public IDisposer {
public:
    using List = std::vector<std::shared_ptr<Observer<T>>>;

    // The subject makes these; `parent` is its live list, held weakly so that an observer may
    // outlive its subject.
    Observer(std::function<void(const T&)> notifyAction, std::function<void()> onCompleteAction,
             std::weak_ptr<List> parent)
        : _notifyAction(std::move(notifyAction)),
          _onCompleteAction(std::move(onCompleteAction)),
          _parent(std::move(parent)) {}

    void Notify(const T& value) const { _notifyAction(value); }
    void OnComplete() const { _onCompleteAction(); }

    void Dispose() override {
        if (auto list = _parent.lock()) std::erase_if(*list, [this](const auto& each) { return each.get() == this; });
    }

private:
    std::function<void(const T&)> _notifyAction;
    std::function<void()> _onCompleteAction;
    std::weak_ptr<List> _parent;
};

}  // namespace TremoGameKit::Core
