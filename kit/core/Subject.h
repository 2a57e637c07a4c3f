#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "kit/core/ISubject.h"
#include "kit/core/Observer.h"

namespace TremoGameKit::Core {

// A synchronous stream on the main thread: every callback has run to its end before `Submit` or
// `Subscribe` returns. Values are kept in a replay buffer of `replay` elements for late subscribers.
//
// Re-entrance from callbacks:
//   - Submit delivers to a snapshot of the observers: one disposed by an earlier callback still
//     gets the value, one subscribed meanwhile does not (it got the value through its replay).
//   - A nested Submit is delivered to everyone before the outer delivery goes on.
//   - A Submit from inside a replay is held and submitted when the replay ends, so the new
//     subscriber sees the buffer first, in order.
//   - Complete tells a snapshot of the observers and then drops exactly those: an observer
//     subscribed by a completion callback stays, as if it had subscribed after Complete.
// A callback that throws leaves at once; the error reaches whoever submitted, subscribed or
// completed.
template <class T>
class Subject : public virtual ISubject<T> {
public:
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    std::shared_ptr<Observer<T>> Subscribe(std::function<void(const T&)> update) override {
        return Subscribe(std::move(update), [] {});
    }

    std::shared_ptr<Observer<T>> Subscribe(std::function<void(const T&)> update,
                                           std::function<void()> onComplete) override {
        if (!update) {
            Debug::LogWarning("Subject: Subscribe without an update callback; its values are ignored");
            update = [](const T&) {};
        }
        if (!onComplete) onComplete = [] {};
        auto observer = std::make_shared<Observer<T>>(std::move(update), std::move(onComplete), _observers);
        _observers->push_back(observer);
        Replay(*observer);
        return observer;
    }

    bool IsCompleted() const { return _isCompleted; }
    std::size_t observerCount() const { return _observers->size(); }

    void Submit(const T& value) {
        if (_isCompleted) return;
        if (_replayDepth > 0) {
            _heldDuringReplay.push_back(value);
            return;
        }
        if (_replay > 0) {
            if (static_cast<int>(_values.size()) >= _replay) _values.erase(_values.begin());
            _values.push_back(value);
        }
        const auto snapshot = *_observers;
        for (const auto& observer : snapshot) observer->Notify(value);
    }

    // Not guarded by IsCompleted: a second call reaches those who subscribed after the first.
    void Complete() {
        _isCompleted = true;
        const auto snapshot = *_observers;
        for (const auto& observer : snapshot) observer->OnComplete();
        std::erase_if(*_observers, [&snapshot](const auto& observer) {
            return std::find(snapshot.begin(), snapshot.end(), observer) != snapshot.end();
        });
    }

    void Dispose(const Observer<T>* observer) {
        std::erase_if(*_observers, [observer](const auto& each) { return each.get() == observer; });
    }
    void Dispose(const std::shared_ptr<Observer<T>>& observer) { Dispose(observer.get()); }

    void DisposeAll() { _observers->clear(); }

protected:
    explicit Subject(int replay) : _replay(CheckedReplay(replay)) {}
    Subject(T initialValue, int replay) : _replay(CheckedReplay(replay)) { _values.push_back(std::move(initialValue)); }
    ~Subject() override = default;

    std::vector<T> _values;  // the replay buffer, oldest first

private:
    static int CheckedReplay(int replay) {
        if (replay < 0) throw std::invalid_argument("replay must be a positive int");
        return replay;
    }

    // Submits are held while replaying, so the buffer cannot change under the walk.
    void Replay(const Observer<T>& observer) {
        ++_replayDepth;
        try {
            for (std::size_t i = 0; i < _values.size(); ++i) observer.Notify(_values[i]);
        } catch (...) {
            EndReplay();
            throw;
        }
        EndReplay();
    }

    void EndReplay() {
        if (--_replayDepth > 0 || _heldDuringReplay.empty()) return;
        auto held = std::move(_heldDuringReplay);
        _heldDuringReplay.clear();
        for (const T& value : held) Submit(value);
    }

    std::shared_ptr<typename Observer<T>::List> _observers = std::make_shared<typename Observer<T>::List>();
    bool _isCompleted = false;
    int _replay;
    int _replayDepth = 0;
    std::vector<T> _heldDuringReplay;
};

}  // namespace TremoGameKit::Core
