#pragma once

#include <cstddef>
#include <string>

namespace TremoGameKit::Core {

// The type-free nothing: converts to an empty Option of any type.
class None final {
public:
    static const None Value;

    std::string ToString() const { return "None"; }
    std::size_t GetHashCode() const { return 0; }
    bool Equals(const None&) const { return true; }
    // Any empty option equals nothing.
    template <class TOption>
        requires requires(const TOption& option) { option.IsNone(); }
    bool Equals(const TOption& option) const {
        return option.IsNone();
    }
    bool operator==(const None&) const { return true; }

private:
    constexpr None() = default;
};

inline constexpr None None::Value{};

}  // namespace TremoGameKit::Core
