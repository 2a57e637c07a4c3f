/*
 * Generic filtering and lookups over sequences, where the caller supplies both the test and the
 * fallback. Fallbacks are callables, run only when nothing was found, so a costly default costs
 * nothing on a hit.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

// Shared by ArrayExtensions and ListExtensions; not for use elsewhere.
namespace TremoGameKit::Extensions::SequenceDetail {

template <class R>
using Element = std::ranges::range_value_t<R>;

// Copies the matches in their original order; the source is left as it was.
template <class R, class Predicate>
std::vector<Element<R>> Filter(const R& sequence, Predicate&& lambda) {
    std::vector<Element<R>> kept;
    for (const auto& element : sequence)
        if (std::invoke(lambda, element)) kept.push_back(element);
    return kept;
}

template <class R, class Predicate, class Default>
Element<R> FirstOrElse(const R& sequence, Predicate&& ifLambda, Default&& defaultLambda) {
    for (const auto& element : sequence)
        if (std::invoke(ifLambda, element)) return element;
    return std::invoke(defaultLambda);
}

template <class R, class Default>
Element<R> GetOrElse(const R& sequence, int index, Default&& defaultLambda) {
    // Negative indexes are turned away before the cast to an unsigned type. With three elements, 0
    // to 2 read the sequence, while -1 and 3 call the default.
    if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(sequence)) return std::invoke(defaultLambda);
    return sequence[static_cast<std::size_t>(index)];
}

template <class S>
bool IsNullOrEmpty(const S* sequence) {
    return !sequence || std::ranges::empty(*sequence);
}

template <class S>
bool IsNullOrEmpty(const std::optional<S>& sequence) {
    return !sequence || std::ranges::empty(*sequence);
}

constexpr auto Always = [](const auto&) { return true; };

template <class T>
constexpr auto EmptyValue = [] { return T{}; };

}  // namespace TremoGameKit::Extensions::SequenceDetail
