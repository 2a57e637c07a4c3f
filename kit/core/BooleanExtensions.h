/*
 * Turns a flag into a choice of callback: the chosen one runs before the call returns and its
 * result is dropped.
 */
#pragma once

#include <functional>

namespace TremoGameKit::Extensions {

class BooleanExtensions {
public:
    template <class F>
    static void If(bool value, F&& trueLambda) {
        if (value) std::invoke(trueLambda);
    }
    template <class F>
    static void IfNot(bool value, F&& trueLambda) {
        if (!value) std::invoke(trueLambda);
    }
    template <class T, class F>
    static void IfOrElse(bool value, T&& trueLambda, F&& falseLambda) {
        if (value) std::invoke(trueLambda);
        else std::invoke(falseLambda);
    }
    // `trueLambda` runs when the value is false.
    template <class T, class F>
    static void IfNotOrElse(bool value, T&& trueLambda, F&& falseLambda) {
        // The callbacks keep their places and only the flag flips, so true arrives as false and
        // `falseLambda` runs.
        IfOrElse(!value, trueLambda, falseLambda);
    }
};

}  // namespace TremoGameKit::Extensions
