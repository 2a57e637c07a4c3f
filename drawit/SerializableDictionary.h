#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

// A dictionary that keeps its insertion order and is written as two parallel lists, "_keys" and
// "_values", paired by position. Boards are only ever added to, so the order is the build order.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    std::vector<TKey> _keys;
    std::vector<TValue> _values;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    // Throws std::invalid_argument on a key already held: a file listing a tile twice is damaged.
    void Add(const TKey& key, TValue value) {
        if (_index.contains(key)) throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    const TValue* TryGetValue(const TKey& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    TValue* TryGetValue(const TKey& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    bool ContainsKey(const TKey& key) const { return _index.contains(key); }
    std::size_t Count() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void Clear() {
        _entries.clear();
        _index.clear();
    }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _entries) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    // Fewer values than keys throws (std::out_of_range): the caller treats the file as unreadable.
    void OnAfterDeserialize() {
        Clear();
        if (_keys.size() != _values.size())
            Debug::LogError(fmt::format("Tried to deserialize a SerializableDictionary with {0} keys and {1} values",
                                        _keys.size(), _values.size()));
        for (std::size_t i = 0; i < _keys.size(); ++i) Add(_keys[i], _values.at(i));
    }

private:
    std::vector<Entry> _entries;
    std::unordered_map<TKey, std::size_t> _index;
};

template <class TKey, class TValue>
void to_json(nlohmann::ordered_json& json, const SerializableDictionary<TKey, TValue>& dictionary) {
    auto copy = dictionary;
    copy.OnBeforeSerialize();
    json = nlohmann::ordered_json::object();
    json["_keys"] = copy._keys;
    json["_values"] = copy._values;
}

// Members are taken by name; a missing one is an empty list, a member of the wrong type throws.
template <class TKey, class TValue>
void from_json(const nlohmann::ordered_json& json, SerializableDictionary<TKey, TValue>& dictionary) {
    if (!json.is_object()) throw std::invalid_argument("the file does not hold a JSON object");
    dictionary._keys.clear();
    dictionary._values.clear();
    if (json.contains("_keys")) json.at("_keys").get_to(dictionary._keys);
    if (json.contains("_values")) json.at("_values").get_to(dictionary._values);
    dictionary.OnAfterDeserialize();
}
