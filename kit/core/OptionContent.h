#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace TremoGameKit::Core {

// What "none" means for a value that an option holds: a null pointer, an empty std::optional, or
// a handle that tests false (smart pointers, callbacks, Ref). Other values always exist.
// Handles are recognised by an explicit bool test, never by `== nullptr`: a string compares with
// nullptr too, and reading it would crash.
template <class T>
bool IsNoneContent(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&> &&
                         !std::is_convertible_v<const T&, bool>) {
        return !static_cast<bool>(value);
    } else {
        return false;
    }
}

// The text of a value, "<null>" when it is none.
template <class T>
std::string ContentText(const T& value) {
    if (IsNoneContent(value)) return "<null>";
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { *value; value.has_value(); }) {
        return ContentText(*value);
    } else if constexpr (std::is_pointer_v<T>) {
        return fmt::format("{}", fmt::ptr(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return "<object>";
    }
}

// The hash of a value, 0 when it is none or has no std::hash.
template <class T>
std::size_t ContentHash(const T& value) {
    if (IsNoneContent(value)) return 0;
    if constexpr (requires { std::hash<T>{}(value); }) {
        return std::hash<T>{}(value);
    } else {
        return 0;
    }
}

}  // namespace TremoGameKit::Core
