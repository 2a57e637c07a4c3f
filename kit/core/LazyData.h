#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Task.h"
#include "kit/core/OptionContent.h"

namespace TremoGameKit::Core {

// A value that is loading, failed, present or empty; immutable once made. A loading value made
// from the task that produces it resolves: AwaitDataOrNull then completes when the task does.
// A loading value without a producer never resolves, and waits on it never end.
template <class T>
class LazyData {
public:
    LazyData() = default;
    explicit LazyData(bool isLoading)
        requires(!std::is_same_v<T, bool>)
        : _isLoading(isLoading) {}
    explicit LazyData(std::exception_ptr exception)
        requires(!std::is_same_v<T, std::exception_ptr>)
        : _exception(std::move(exception)) {}
    explicit LazyData(T value) : _value(std::move(value)), _hasValue(true) {}

    static LazyData Loading() {
        LazyData data;
        data._isLoading = true;
        return data;
    }
    static LazyData Loading(Task<T> producer) {
        LazyData data = Loading();
        data._producer = std::move(producer);
        return data;
    }
    static LazyData Error(std::exception_ptr exception) {
        LazyData data;
        data._exception = std::move(exception);
        return data;
    }
    static LazyData Data(T value) { return LazyData(std::move(value)); }
    static LazyData Empty() { return LazyData(); }

    bool IsLoading() const { return _isLoading; }
    const std::exception_ptr& Exception() const { return _exception; }
    const T& Value() const { return _value; }
    bool isEmpty() const { return !_isLoading && !_exception && (!_hasValue || IsNoneContent(_value)); }

    // The value once it is not loading: the empty value for an error or an empty LazyData, or for a
    // producer that failed.
    Task<T> AwaitDataOrNull() const { return Await(*this); }

private:
    // Takes a copy: the LazyData may be gone before the wait ends.
    static Task<T> Await(LazyData data) {
        if (data._isLoading && data._producer.valid()) {
            try {
                co_return co_await data._producer;
            } catch (...) {
                co_return T{};
            }
        }
        while (data._isLoading) co_await NextFrame{};
        co_return data._value;
    }

    bool _isLoading = false;
    std::exception_ptr _exception;
    T _value{};
    bool _hasValue = false;
    Task<T> _producer;
};

}  // namespace TremoGameKit::Core
