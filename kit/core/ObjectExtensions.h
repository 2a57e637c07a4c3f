#pragma once

#include <functional>
#include <type_traits>

#include "kit/core/OptionContent.h"

namespace TremoGameKit::Extensions {

// Callbacks chosen by a plain presence test: a pointer, handle or std::optional that is not
// empty. A callback may take the value itself or nothing.
class ObjectExtensions {
public:
    template <class T, class F>
    static void NotNull(const T& value, F&& trueLambda) {
        if (Exists(value)) Call(trueLambda, value);
    }
    template <class T, class F>
    static void Null(const T& value, F&& trueLambda) {
        if (!Exists(value)) Call(trueLambda, value);
    }
    template <class T, class F, class G>
    static void NotNullOrElse(const T& value, F&& trueLambda, G&& falseLambda) {
        if (Exists(value)) Call(trueLambda, value);
        else Call(falseLambda, value);
    }
    template <class T, class F, class G>
    static void NullOrElse(const T& value, F&& trueLambda, G&& falseLambda) {
        if (!Exists(value)) Call(trueLambda, value);
        else Call(falseLambda, value);
    }

private:
    template <class T>
    static bool Exists(const T& value) {
        return !Core::IsNoneContent(value);
    }
    template <class F, class T>
    static void Call(F& lambda, const T& value) {
        if constexpr (std::is_invocable_v<F&, const T&>) std::invoke(lambda, value);
        else std::invoke(lambda);
    }
};

}  // namespace TremoGameKit::Extensions
