/*
 * Looks a key up with a single `find` that serves both the presence test and the value. A missing
 * key gives None and, unlike operator[], inserts nothing into the dictionary.
 */
#pragma once

#include "kit/core/Option.h"

namespace TremoGameKit::Extensions {

// Lookups in std::map, std::unordered_map and the like.
class OptionDictionaryExtensions {
public:
    template <class Dictionary, class Key>
    static auto TryGetValue(const Dictionary& dictionary, const Key& key)
        -> Core::Option<typename Dictionary::mapped_type> {
        auto found = dictionary.find(key);
        if (found == dictionary.end()) return Core::None::Value;
        return Core::Option<typename Dictionary::mapped_type>(found->second);
    }
};

}  // namespace TremoGameKit::Extensions
