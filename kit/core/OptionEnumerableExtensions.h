/*
 * Turns sequences into Options: the first or last element if there is one, or a lazy view of the
 * contents a mapping yields. The lookups walk no further than they must and give None for an empty
 * sequence. SelectOptional only wraps its input; the work happens in the view's iterator, which
 * runs the mapping as it advances and keeps the latest content for reading.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "kit/core/Option.h"

namespace TremoGameKit::Extensions {

// The contents of the Some results of `map` over a sequence, computed while it is walked. `map`
// runs once per element reached (the std::views filter/transform pair would run it twice).
template <std::ranges::input_range V, class F>
    requires std::ranges::view<V>
class SelectOptionalView : public std::ranges::view_interface<SelectOptionalView<V, F>> {
    using Result = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<V>>>;

public:
    using value_type = typename Result::ValueType;

    // Holds a pointer to the view, so the view must stay in place while an iterator is in use. It
    // is single-pass: the mapping's result lives in the iterator, not in the sequence.
    class Iterator {
    public:
        using value_type = SelectOptionalView::value_type;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        // Settles at once, so calling `begin` already runs `map` up to the first Some.
        Iterator(SelectOptionalView* parent, std::ranges::iterator_t<V> at) : _parent(parent), _at(std::move(at)) {
            Settle();
        }

        const value_type& operator*() const { return *_current; }
        Iterator& operator++() {
            // Step off the current element first; Settle tests the one under `_at` and would find
            // the same content again.
            ++_at;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return _at == std::ranges::end(_parent->_base); }
        // Runs `map` from the current element on until one gives Some.
        void Settle() {
            for (; !AtEnd(); ++_at) {
                // With results None, Some(4), None, Some(9), the first Settle stops at 4, the next
                // at 9, and the third reaches the end.
                Result result = std::invoke(_parent->_map, *_at);
                if (const value_type* content = result.TryGetContent()) {
                    // A copy, because `result` dies with this pass of the loop.
                    _current.emplace(*content);
                    return;
                }
            }
            _current.reset();
        }

        SelectOptionalView* _parent = nullptr;
        std::ranges::iterator_t<V> _at{};
        std::optional<value_type> _current;
    };

    SelectOptionalView(V base, F map) : _base(std::move(base)), _map(std::move(map)) {}

    Iterator begin() { return Iterator(this, std::ranges::begin(_base)); }
    std::default_sentinel_t end() const { return {}; }

private:
    V _base;
    F _map;
};

// Options from sequences (any std::ranges input range).
class OptionEnumerableExtensions {
public:
    template <std::ranges::input_range R>
    static Core::Option<std::ranges::range_value_t<R>> FirstOrNone(R&& sequence) {
        auto it = std::ranges::begin(sequence);
        if (it == std::ranges::end(sequence)) return Core::None::Value;
        return Core::Option<std::ranges::range_value_t<R>>(*it);
    }

    template <std::ranges::input_range R, class Predicate>
    static Core::Option<std::ranges::range_value_t<R>> FirstOrNone(R&& sequence, Predicate&& predicate) {
        // Stops at the first match, so later elements of a single-pass sequence stay unread.
        for (auto&& element : sequence)
            if (std::invoke(predicate, element)) return Core::Option<std::ranges::range_value_t<R>>(element);
        return Core::None::Value;
    }

    template <std::ranges::input_range R>
    static Core::Option<std::ranges::range_value_t<R>> LastOrNone(R&& sequence) {
        // Stepping back from the end needs an end that is itself an iterator, hence common_range
        // as well as bidirectional_range.
        if constexpr (std::ranges::bidirectional_range<R> && std::ranges::common_range<R>) {
            auto end = std::ranges::end(sequence);
            if (std::ranges::begin(sequence) == end) return Core::None::Value;
            return Core::Option<std::ranges::range_value_t<R>>(*std::ranges::prev(end));
        } else {
            // Otherwise the whole sequence is walked; `emplace` replaces the kept element without
            // needing it to be assignable.
            std::optional<std::ranges::range_value_t<R>> last;
            for (auto&& element : sequence) last.emplace(element);
            if (!last) return Core::None::Value;
            return Core::Option<std::ranges::range_value_t<R>>(std::move(*last));
        }
    }

    // Lazy: nothing runs until the result is walked. A sequence passed as an lvalue must outlive it.
    template <std::ranges::viewable_range R, class F>
    static auto SelectOptional(R&& sequence, F map) {
        return SelectOptionalView<std::views::all_t<R>, F>(std::views::all(std::forward<R>(sequence)), std::move(map));
    }
};

}  // namespace TremoGameKit::Extensions
