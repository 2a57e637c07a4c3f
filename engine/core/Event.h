#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast callback list. Invoking walks a snapshot: a listener removed by an earlier one
// still runs this time, one added runs from the next invocation.
// Nearly every event has one listener or none (a picture holds several per pixel), so the oldest
// listener lives inline and only the others are allocated.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id Add(Listener listener) {
        if (++_nextId == 0) ++_nextId;  // 0 names no listener
        const Id id = _nextId;
        if (!_firstId && !HasMore()) {
            _firstId = id;
            _first = std::move(listener);
        } else {
            More().push_back({id, std::make_shared<Listener>(std::move(listener))});
        }
        return id;
    }
    void Remove(Id id) {
        if (id == 0) return;
        if (id == _firstId) {
            _firstId = 0;
            _first = nullptr;
        } else if (_more) {
            std::erase_if(*_more, [id](const Entry& e) { return e.id == id; });
        }
    }
    void Clear() {
        _firstId = 0;
        _first = nullptr;
        _more.reset();
    }
    bool empty() const { return !_firstId && !HasMore(); }
    size_t size() const { return (_firstId ? 1 : 0) + (_more ? _more->size() : 0); }

    void Invoke(Args... args) const {
        // Copies first: a listener may destroy the object that owns this event.
        if (!HasMore()) {
            if (!_firstId) return;
            const Listener first = _first;
            first(args...);
            return;
        }
        const Listener first = _firstId ? _first : Listener();
        const std::vector<Entry> more = *_more;
        if (first) first(args...);
        for (const Entry& entry : more) (*entry.call)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> call;
    };
    bool HasMore() const { return _more && !_more->empty(); }
    std::vector<Entry>& More() {
        if (!_more) _more = std::make_unique<std::vector<Entry>>();
        return *_more;
    }

    Id _nextId = 0;
    Id _firstId = 0;  // 0: no inline listener
    Listener _first;
    std::unique_ptr<std::vector<Entry>> _more;  // listeners added while an older one was kept
};
