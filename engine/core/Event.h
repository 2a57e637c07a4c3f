#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast callback list. Invoking walks a snapshot: a listener removed by an earlier one
// still runs this time, one added runs from the next invocation.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Listener listener) {
        const Id id = ++_nextId;
        _listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void Remove(Id id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { _listeners.clear(); }
    bool empty() const { return _listeners.empty(); }
    size_t size() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        if (_listeners.empty()) return;
        auto snapshot = _listeners;
        for (auto& entry : snapshot) (*entry.call)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> call;
    };
    std::vector<Entry> _listeners;
    Id _nextId = 0;
};
