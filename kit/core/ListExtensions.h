/*
 * Queries and transforms a vector without changing it, under the same names as the std::array
 * helpers. The short forms funnel into fuller ones: First into FirstOrElse, Get into GetOrElse and
 * Map into FlatMap. Apart from FlatMap, which loops here, the element work is done by
 * SequenceDetail. Fallbacks travel as functions, not as ready values.
 */
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/core/SequenceExtensions.h"

namespace TremoGameKit::Extensions {

// Helpers over std::vector. The callbacks must not change the list being walked. "The empty
// value" is a value-initialised element: 0, nullptr, an empty string.
class ListExtensions {
public:
    template <class T, class Predicate>
    static std::vector<T> Filter(const std::vector<T>& list, Predicate&& lambda) {
        return SequenceDetail::Filter(list, std::forward<Predicate>(lambda));
    }

    template <class T, class F>
    static std::vector<T> Map(const std::vector<T>& list, F&& lambda) {
        // Converts each result back to T, so the list keeps its element type: over ints, a
        // callback returning 2.5 stores 2.
        return FlatMap(list, [&lambda](const T& element) -> T { return std::invoke(lambda, element); });
    }

    // One result per element, of the function's result type.
    template <class T, class F>
    static auto FlatMap(const std::vector<T>& list, F&& lambda) {
        // Decaying the result type makes the vector own its elements: a callback returning `const
        // std::string&` yields copies, not references.
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> mapped;
        mapped.reserve(list.size());
        // `element` refers into the list itself, so a callback that grew the list could move its
        // storage and leave the reference and the loop dangling.
        for (const T& element : list) mapped.push_back(std::invoke(lambda, element));
        return mapped;
    }

    // With ints, a result of 0 can mean an empty list or a stored 0. Use FirstOrElse with a
    // distinct fallback where that matters.
    template <class T>
    static T First(const std::vector<T>& list) {
        return FirstOrElse(list, SequenceDetail::EmptyValue<T>);
    }
    template <class T, class Predicate>
    static T First(const std::vector<T>& list, Predicate&& ifLambda) {
        return FirstOrElse(list, std::forward<Predicate>(ifLambda), SequenceDetail::EmptyValue<T>);
    }

    // The constraint admits only a fallback callable without arguments; the overload below takes a
    // predicate before it.
    template <class T, class Default>
        requires std::is_invocable_r_v<T, Default>
    static T FirstOrElse(const std::vector<T>& list, Default&& defaultLambda) {
        return SequenceDetail::FirstOrElse(list, SequenceDetail::Always, std::forward<Default>(defaultLambda));
    }
    template <class T, class Predicate, class Default>
    static T FirstOrElse(const std::vector<T>& list, Predicate&& ifLambda, Default&& defaultLambda) {
        return SequenceDetail::FirstOrElse(list, std::forward<Predicate>(ifLambda),
                                           std::forward<Default>(defaultLambda));
    }

    // The list must exist: these take it by reference.
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <class T>
    static bool IsNotEmpty(const std::vector<T>& list) {
        return !list.empty();
    }

    // A missing list (null pointer, empty optional) counts as empty.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return SequenceDetail::IsNullOrEmpty(list);
    }
    // Deduction ignores conversions, so a plain vector does not match this overload; IsEmpty is
    // the one for it.
    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& list) {
        return SequenceDetail::IsNullOrEmpty(list);
    }
    template <class T>
    static bool IsNotNullAndNotEmpty(const std::vector<T>* list) {
        return !IsNullOrEmpty(list);
    }
    template <class T>
    static bool IsNotNullAndNotEmpty(const std::optional<std::vector<T>>& list) {
        return !IsNullOrEmpty(list);
    }

    template <class T>
    static T Get(const std::vector<T>& list, int index) {
        return GetOrElse(list, index, SequenceDetail::EmptyValue<T>);
    }
    // `index` stays signed on its way to the shared lookup, so a negative position is not turned
    // into a large one.
    template <class T, class Default>
    static T GetOrElse(const std::vector<T>& list, int index, Default&& defaultLambda) {
        return SequenceDetail::GetOrElse(list, index, std::forward<Default>(defaultLambda));
    }
};

}  // namespace TremoGameKit::Extensions
