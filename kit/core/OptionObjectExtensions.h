#pragma once

#include <functional>
#include <type_traits>

#include "kit/core/Option.h"

namespace TremoGameKit::Extensions {

// Options from single values.
class OptionObjectExtensions {
public:
    template <class T>
    static Core::Option<T> When(const T& obj, bool condition) {
        if (!condition) return Core::None::Value;
        return Core::Option<T>(obj);
    }

    template <class T, class Predicate>
        requires std::is_invocable_r_v<bool, Predicate, const T&>
    static Core::Option<T> When(const T& obj, Predicate&& predicate) {
        return When(obj, static_cast<bool>(std::invoke(std::forward<Predicate>(predicate), obj)));
    }

    // None for a null pointer or handle, or an empty std::optional.
    template <class T>
    static Core::Option<T> NoneIfNull(const T& obj) {
        return When(obj, !Core::IsNoneContent(obj));
    }
};

}  // namespace TremoGameKit::Extensions
