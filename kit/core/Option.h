/*
 * Models a value that may be missing, with operations to transform, narrow, compare and unwrap it.
 * Presence rests solely on whether the inner std::optional is filled, never on the content. Map,
 * MapOptional and OfType pass a None along without calling anything, and Reduce leaves the option
 * by supplying a fallback. Some and NoneOf add no data of their own, so copying either into a
 * plain Option loses nothing.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kit/core/None.h"
#include "kit/core/OptionContent.h"

namespace TremoGameKit::Core {

namespace OptionDetail {

// A value that is neither an option nor the type-free nothing.
template <class U>
concept PlainValue = !std::is_same_v<std::remove_cvref_t<U>, None> &&
                     !requires { typename std::remove_cvref_t<U>::OptionTag; };

// dynamic_cast needs a polymorphic source, and convertibility from TNew to T limits this to casts
// down the hierarchy or to the same class.
template <class TNew, class T>
concept DerivedPointer = std::is_pointer_v<TNew> && std::is_pointer_v<T> && std::is_convertible_v<TNew, T> &&
                         std::is_polymorphic_v<std::remove_pointer_t<T>>;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// `element_type` is examined only after both types prove to be shared_ptr, so other types simply
// fail the concept.
template <class TNew, class T>
concept DerivedShared = IsSharedPtr<TNew>::value && IsSharedPtr<T>::value && std::is_convertible_v<TNew, T> &&
                        std::is_polymorphic_v<typename T::element_type>;

}  // namespace OptionDetail

// Either a value (`Some<T>`) or nothing (`NoneOf<T>`, or the type-free `None::Value`). A value that
// is itself none (a null pointer) still makes a Some: only an explicit nothing is a None.
template <class T>
class Option {
    static_assert(!std::is_reference_v<T>, "Option holds values: use a pointer to refer to an object");

public:
    using ValueType = T;
    using OptionTag = void;

    Option() = default;
    Option(const None&) {}
    Option(const T& content) : _content(content) {}
    Option(T&& content) : _content(std::move(content)) {}
    // Accepts values convertible to T, such as "abc" for Option<std::string>. Options and None are
    // excluded so that they are not wrapped as content, and nullptr is refused for string-like
    // types because building a string from it is invalid.
    template <class U>
        requires(OptionDetail::PlainValue<U> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
                 std::is_convertible_v<U, T> &&
                 !(std::is_null_pointer_v<std::remove_cvref_t<U>> && std::is_convertible_v<const T&, std::string_view>))
    Option(U&& content) : _content(T(std::forward<U>(content))) {}

    bool IsNone() const { return !_content.has_value(); }

    // The content, for pattern matching; nullptr on a None.
    const T* TryGetContent() const { return _content ? &*_content : nullptr; }

    // The callback runs only on a present value: 4 mapped by doubling gives Some(8). A callback
    // that itself returns an Option would produce a nested one; MapOptional keeps that flat.
    template <class F>
    auto Map(F&& map) const -> Option<std::decay_t<std::invoke_result_t<F, const T&>>> {
        using Result = std::decay_t<std::invoke_result_t<F, const T&>>;
        static_assert(!std::is_void_v<Result>, "Map needs a function that returns a value");
        if (IsNone()) return None::Value;
        return Option<Result>(std::invoke(std::forward<F>(map), *_content));
    }

    template <class F>
    auto MapOptional(F&& map) const -> Option<typename std::decay_t<std::invoke_result_t<F, const T&>>::ValueType> {
        if (IsNone()) return None::Value;
        return std::invoke(std::forward<F>(map), *_content);
    }

    T Reduce(const T& whenNone) const { return _content ? *_content : whenNone; }

    // Unlike the overload taking a value, this one computes the fallback only on a None, which
    // suits costly defaults.
    template <class F>
        requires std::is_invocable_r_v<T, F>
    T Reduce(F&& whenNone) const {
        return _content ? *_content : std::invoke(std::forward<F>(whenNone));
    }

    template <class TNew>
    Option<TNew> OfType() const;

    // A present null pointer prints as "Some(<null>)", so it stays distinguishable from "None".
    std::string ToString() const { return _content ? "Some(" + ContentText(*_content) + ")" : "None"; }
    // A None and a Some holding null both hash to 0 yet compare unequal; that is an ordinary
    // collision.
    std::size_t GetHashCode() const { return _content ? ContentHash(*_content) : 0; }

    bool Equals(const T& value) const { return _content && *_content == value; }
    bool Equals(const Option& other) const {
        // Handles the empty cases before dereferencing: two Nones are equal, and a None never
        // equals a Some.
        if (IsNone() || other.IsNone()) return IsNone() && other.IsNone();
        return *_content == *other._content;
    }
    bool Equals(const None&) const { return IsNone(); }

    friend bool operator==(const Option& a, const Option& b) { return a.Equals(b); }
    friend bool operator==(const Option& a, const None&) { return a.IsNone(); }
    friend bool operator==(const Option& a, const T& value) { return a.Equals(value); }

    friend std::ostream& operator<<(std::ostream& os, const Option& option) { return os << option.ToString(); }

protected:
    std::optional<T> _content;
};

// A present value. Converts to its content.
template <class T>
class Some final : public Option<T> {
public:
    Some(const T& content) : Option<T>(content) {}
    Some(T&& content) : Option<T>(std::move(content)) {}

    // Dereferences without a check, relying on both constructors having stored a value. A
    // moved-from Some still counts as filled.
    const T& Content() const { return *this->_content; }
    std::string ContentToString() const { return ContentText(Content()); }
    operator const T&() const { return Content(); }
};

// Deducing by value decays the argument, so Some("hi") holds a `const char*` and not a char array.
template <class T>
Some(T) -> Some<T>;

// The nothing of one type. (The type-free nothing is `None`.)
template <class T>
class NoneOf final : public Option<T> {
public:
    NoneOf() = default;
};

template <class T>
template <class TNew>
Option<TNew> Option<T>::OfType() const {
    if (IsNone()) return None::Value;
    if constexpr (std::is_same_v<TNew, T>) {
        return *_content;
    } else if constexpr (OptionDetail::DerivedPointer<TNew, T>) {
        // A failed cast gives a null pointer, which is still wrapped as a Some, so test the
        // content as well as IsNone.
        return Option<TNew>(dynamic_cast<TNew>(*_content));
    } else if constexpr (OptionDetail::DerivedShared<TNew, T>) {
        // The result shares ownership with the original pointer.
        return Option<TNew>(std::dynamic_pointer_cast<typename TNew::element_type>(*_content));
    } else {
        // Unrelated types are settled at compile time with no value conversion: a present int
        // asked for as long gives None.
        return None::Value;
    }
}

}  // namespace TremoGameKit::Core

// Lets options serve as keys in unordered containers.
template <class T>
struct std::hash<TremoGameKit::Core::Option<T>> {
    std::size_t operator()(const TremoGameKit::Core::Option<T>& option) const { return option.GetHashCode(); }
};
