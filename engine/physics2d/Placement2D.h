#pragma once

#include <memory>

struct Physics2DWorldState;

// Shared by a world and every handle to its records; the world clears it as it goes.
struct WorldLink2D {
    Physics2DWorldState* state = nullptr;
};

// A component's handle to the record a world keeps of it: empty once the component has left or
// the world is gone, so neither side ever writes the other's fields. The record's type is
// known only inside the physics folder.
template <class Record>
class Placement2D {
public:
    Placement2D() = default;
    Placement2D(std::shared_ptr<const WorldLink2D> link, Record* record) : _link(std::move(link)), _record(record) {}

    Record* get() const { return _link && _link->state ? _record : nullptr; }
    // The world's state, null once it is gone; reads no record.
    Physics2DWorldState* state() const { return _link ? _link->state : nullptr; }
    Record* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        _link.reset();
        _record = nullptr;
    }

private:
    std::shared_ptr<const WorldLink2D> _link;
    Record* _record = nullptr;
};
