#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "game/settings/SettingsAssets.h"

class Sprite;
class Texture2D;

// Fills a record's fields from its JSON object. A field the file leaves out keeps its default; a
// field of the wrong type is logged with the file and field and keeps its default too.
class SettingsReader {
public:
    SettingsReader(const nlohmann::json& json, std::string file);

    const std::string& file() const { return _file; }

    void Read(const char* field, float& value);
    void Read(const char* field, int& value);
    // A number the rules can only work with inside [lowest, highest]: one outside is logged and
    // clamped.
    void Read(const char* field, float& value, float lowest, float highest);
    void Read(const char* field, int& value, int lowest, int highest);
    void Read(const char* field, bool& value);
    void Read(const char* field, std::string& value);
    void Read(const char* field, Color& value);  // "#RRGGBB[AA]" or [r, g, b, a] in 0..1
    void Read(const char* field, std::vector<int>& values);
    void Read(const char* field, std::vector<int>& values, int lowest, int highest);
    // Colours in either form; entries that are not colours are logged and left out.
    void Read(const char* field, std::vector<Color>& values);
    // A texture under assets/textures/, by name ("levels/level_01"); none when the file is missing.
    void ReadTexture(const char* field, std::shared_ptr<Texture2D>& texture);
    // Textures by name; names without a file are logged and left out.
    void ReadTextures(const char* field, std::vector<std::shared_ptr<Texture2D>>& textures);
    // An image: the whole texture of that name, or {"Texture": name, "Rect": [x, y, width, height]}
    // for a part of it (pixels, from the bottom-left corner). Sprites of one file share one
    // texture, so that they draw together.
    void ReadSprite(const char* field, std::shared_ptr<Sprite>& sprite);

    template <class E>
    void ReadEnum(const char* field, E& value, std::optional<E> (*parse)(std::string_view)) {
        const nlohmann::json* json = Find(field);
        if (!json) return;
        if (auto parsed = ParseEnum(field, *json, parse)) value = *parsed;
    }

    // A list of enumeration member names; unknown names are logged and left out.
    template <class E>
    void ReadEnums(const char* field, std::vector<E>& values, std::optional<E> (*parse)(std::string_view)) {
        const nlohmann::json* json = Find(field);
        if (!json) return;
        if (!json->is_array()) return WrongType(field, "a list of names", *json);
        std::vector<E> read;
        for (const auto& each : *json)
            if (auto parsed = ParseEnum(field, each, parse)) read.push_back(*parsed);
        values = std::move(read);
    }

    // Another settings asset, by its file name; null means none.
    template <class T>
    void ReadRecord(const char* field, std::shared_ptr<const T>& record) {
        const nlohmann::json* json = Find(field);
        if (!json) return;
        if (json->is_null()) return record.reset();
        if (!json->is_string()) return WrongType(field, "a settings file name", *json);
        record = LoadReference<T>(field, json->get<std::string>());
    }

    // A list of settings assets by file name; names that do not load are logged and left out.
    template <class T>
    void ReadRecords(const char* field, std::vector<std::shared_ptr<const T>>& records) {
        const nlohmann::json* json = Find(field);
        if (!json) return;
        if (!json->is_array()) return WrongType(field, "a list of settings file names", *json);
        std::vector<std::shared_ptr<const T>> read;
        for (const auto& each : *json) {
            if (!each.is_string()) {
                WrongType(field, "a settings file name", each);
                continue;
            }
            if (auto loaded = LoadReference<T>(field, each.get<std::string>())) read.push_back(std::move(loaded));
        }
        records = std::move(read);
    }

    // Logs the fields that no Read asked for: usually a misspelt name.
    void ReportUnknownFields() const;
    void Error(const char* field, const std::string& problem) const;

private:
    const nlohmann::json* Find(const char* field);

    template <class N>
    N Clamped(const char* field, N value, N lowest, N highest) const {
        if (value >= lowest && value <= highest) return value;
        const N clamped = value < lowest ? lowest : highest;
        Error(field, "is " + Number(value) + ", outside " + Number(lowest) + " to " + Number(highest) + "; using " +
                         Number(clamped));
        return clamped;
    }
    static std::string Number(double value);
    void WrongType(const char* field, const char* expected, const nlohmann::json& got) const;
    std::optional<Color> ColorFrom(const char* field, const nlohmann::json& json) const;
    std::shared_ptr<Texture2D> TextureNamed(const char* field, const std::string& name, bool shared) const;

    template <class E>
    std::optional<E> ParseEnum(const char* field, const nlohmann::json& json,
                               std::optional<E> (*parse)(std::string_view)) const {
        if (!json.is_string()) {
            WrongType(field, "a member name", json);
            return std::nullopt;
        }
        auto parsed = parse(json.get_ref<const std::string&>());
        if (!parsed) Error(field, "has no member named '" + json.get<std::string>() + "'; it is left out");
        return parsed;
    }

    template <class T>
    std::shared_ptr<const T> LoadReference(const char* field, const std::string& name) const {
        auto loaded = SettingsAssets::Load<T>(name);
        if (!loaded) Error(field, "names '" + name + "', which did not load; the reference stays empty");
        return loaded;
    }

    const nlohmann::json& _json;
    std::string _file;
    std::set<std::string> _read;
};
