/*
 * Offers callback-style queries and conversions over fixed-size arrays; any element handed back is
 * a copy. Searches, filters and indexed reads go to SequenceDetail, while mapping is done here
 * because its result carries the length N in its type. First and Get run through FirstOrElse and
 * GetOrElse with a function that makes the empty value, so a change to an OrElse form reaches them
 * too.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/core/SequenceExtensions.h"

namespace TremoGameKit::Extensions {

// Helpers over std::array. Filter gives a std::vector, as its length is not known beforehand.
// "The empty value" is a value-initialised element: 0, nullptr, an empty string.
class ArrayExtensions {
public:
    template <class T, std::size_t N, class F>
    static void ForEach(const std::array<T, N>& array, F&& lambda) {
        for (const T& element : array) std::invoke(lambda, element);
    }

    template <class T, std::size_t N, class Predicate>
    static std::vector<T> Filter(const std::array<T, N>& array, Predicate&& lambda) {
        return SequenceDetail::Filter(array, std::forward<Predicate>(lambda));
    }

    template <class T, std::size_t N, class F>
    static std::array<T, N> Map(const std::array<T, N>& array, F&& lambda) {
        // The explicit T result makes FlatMap build an array of T even when the callback returns
        // another type: over ints, a callback returning 2.5 stores 2.
        return FlatMap(array, [&lambda](const T& element) -> T { return std::invoke(lambda, element); });
    }

    // One result per element, of the function's result type.
    template <class T, std::size_t N, class F>
    static auto FlatMap(const std::array<T, N>& array, F&& lambda) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        // Expands to one initialiser per index, so N = 3 gives {f(array[0]), f(array[1]),
        // f(array[2])}. R therefore needs no default constructor, and the braces guarantee that
        // the calls run left to right.
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<R, N>{std::invoke(lambda, array[I])...};
        }(std::make_index_sequence<N>{});
    }

    template <class T, std::size_t N>
    static std::vector<T> ToList(const std::array<T, N>& array) {
        // Parentheses select the iterator-range constructor; with braces, a T that can be built
        // from an iterator could turn this into a list of two elements.
        return std::vector<T>(array.begin(), array.end());
    }

    template <class T, std::size_t N>
    static T First(const std::array<T, N>& array) {
        return FirstOrElse(array, SequenceDetail::EmptyValue<T>);
    }
    template <class T, std::size_t N, class Predicate>
    static T First(const std::array<T, N>& array, Predicate&& ifLambda) {
        return FirstOrElse(array, std::forward<Predicate>(ifLambda), SequenceDetail::EmptyValue<T>);
    }

    // The fallback must be callable with no arguments and give something convertible to T, so a
    // predicate passed here by mistake does not compile.
    template <class T, std::size_t N, class Default>
        requires std::is_invocable_r_v<T, Default>
    static T FirstOrElse(const std::array<T, N>& array, Default&& defaultLambda) {
        return SequenceDetail::FirstOrElse(array, SequenceDetail::Always, std::forward<Default>(defaultLambda));
    }
    template <class T, std::size_t N, class Predicate, class Default>
    static T FirstOrElse(const std::array<T, N>& array, Predicate&& ifLambda, Default&& defaultLambda) {
        return SequenceDetail::FirstOrElse(array, std::forward<Predicate>(ifLambda),
                                           std::forward<Default>(defaultLambda));
    }

    template <class T, std::size_t N>
    static bool IsEmpty(const std::array<T, N>&) {
        // The length is part of the type, so no element is read.
        return N == 0;
    }
    template <class T, std::size_t N>
    static bool IsNotEmpty(const std::array<T, N>&) {
        return N > 0;
    }

    // A missing array (null pointer, empty optional) counts as empty.
    template <class T, std::size_t N>
    static bool IsNullOrEmpty(const std::array<T, N>* array) {
        return SequenceDetail::IsNullOrEmpty(array);
    }
    // T and N are deduced from the argument, so a bare nullptr or std::nullopt matches neither
    // overload; pass a typed pointer or optional.
    template <class T, std::size_t N>
    static bool IsNullOrEmpty(const std::optional<std::array<T, N>>& array) {
        return SequenceDetail::IsNullOrEmpty(array);
    }
    template <class T, std::size_t N>
    static bool IsNotNullAndNotEmpty(const std::array<T, N>* array) {
        return !IsNullOrEmpty(array);
    }
    template <class T, std::size_t N>
    static bool IsNotNullAndNotEmpty(const std::optional<std::array<T, N>>& array) {
        return !IsNullOrEmpty(array);
    }

    template <class T, std::size_t N>
    static T Get(const std::array<T, N>& array, int index) {
        return GetOrElse(array, index, SequenceDetail::EmptyValue<T>);
    }
    // The index is signed, so -1 reaches the shared lookup as -1 and not as a huge unsigned
    // number.
    template <class T, std::size_t N, class Default>
    static T GetOrElse(const std::array<T, N>& array, int index, Default&& defaultLambda) {
        return SequenceDetail::GetOrElse(array, index, std::forward<Default>(defaultLambda));
    }
};

}  // namespace TremoGameKit::Extensions
