/*
 * Turns the fields of one JSON object into typed values and logs what does not fit. Each reading
 * method goes through Find, which notes the field name as known and gives its value, or null when
 * it is absent; the JSON type is checked before anything is assigned. Problems end in Error, which
 * puts file and field in front of the message. Textures and sprites continue through TextureNamed
 * to a file on disk. ReportUnknownFields compares the object's keys with the noted names, so it
 * must run after the last read.
 */
#include "game/settings/SettingsReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

// Gives booleans and numbers the wording used for the expected type, so that both halves of a
// WrongType message read alike.
const char* JsonTypeName(const nlohmann::json& json) {
    if (json.is_boolean()) return "true/false";
    if (json.is_number()) return "a number";
    return json.type_name();  // "string", "array", "object", "null"
}

std::filesystem::path TextureFile(const std::string& name) {
    std::filesystem::path file = Application::assetsPath() / "textures" / name;
    // Appends instead of replacing an extension, so a dot in the name survives: "a.b" becomes
    // "a.b.png", while "a.png" stays as it is.
    if (file.extension() != ".png") file += ".png";
    return file;
}

// Sprites are only drawn, never written, so every sprite of one file shares its texture and
// they draw in one batch. A file rewritten since (tests, a content author) loads afresh.
std::shared_ptr<Texture2D> SharedImage(const std::filesystem::path& file, const std::string& name) {
    struct Entry {
        std::filesystem::file_time_type written;
        // Weak, so the cache does not keep a texture alive: once its last sprite is gone, the next
        // request loads the file again.
        std::weak_ptr<Texture2D> texture;
    };
    static std::map<std::filesystem::path, Entry> images;
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    Entry& entry = images[file];
    if (auto texture = entry.texture.lock(); texture && entry.written == written) return texture;
    auto texture = Texture2D::Load(file);
    // Returned without being stored, so a later request tries the file again.
    if (texture->isMissing()) return texture;
    texture->SetName(name);
    entry = {written, texture};
    return texture;
}

}  // namespace

// Keeps a reference to the JSON, not a copy, so the object must outlive the reader. The file name
// serves only as a label in log lines.
SettingsReader::SettingsReader(const nlohmann::json& json, std::string file) : _json(json), _file(std::move(file)) {}

const nlohmann::json* SettingsReader::Find(const char* field) {
    // Noted even when the field is absent or turns out to have the wrong type; otherwise
    // ReportUnknownFields would call a known field unknown.
    _read.insert(field);
    auto it = _json.find(field);
    // A null pointer means the field is absent. A JSON null is a present value and comes back as a
    // valid pointer, which lets callers treat the two differently.
    return it == _json.end() ? nullptr : &*it;
}

void SettingsReader::Error(const char* field, const std::string& problem) const {
    Debug::LogError(_file + ": field '" + field + "' " + problem);
}

void SettingsReader::WrongType(const char* field, const char* expected, const nlohmann::json& got) const {
    Error(field, std::string("should be ") + expected + " but is " + JsonTypeName(got) + "; keeping its default");
}

void SettingsReader::Read(const char* field, float& value) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (!json->is_number()) return WrongType(field, "a number", *json);
    const double number = json->get<double>();
    // Checked as a double before narrowing, because converting a value beyond float's range is
    // undefined. 1e39 is refused here, as the largest float is about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return Error(field, "is too large for a number of the game; keeping its default");
    value = static_cast<float>(number);
}

void SettingsReader::Read(const char* field, float& value, float lowest, float highest) {
    // Starts from the current value, so an absent or refused field sends the default through
    // Clamped as well; a default outside the range is therefore logged and clamped too.
    float read = value;
    Read(field, read);
    value = Clamped(field, read, lowest, highest);
}

void SettingsReader::Read(const char* field, int& value, int lowest, int highest) {
    int read = value;
    Read(field, read);
    value = Clamped(field, read, lowest, highest);
}

void SettingsReader::Read(const char* field, std::vector<int>& values, int lowest, int highest) {
    Read(field, values);
    // Runs over whatever the list holds after the read, defaults included, and logs once for each
    // entry outside the range.
    for (int& each : values) each = Clamped(field, each, lowest, highest);
}

void SettingsReader::Read(const char* field, int& value) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    // A float without a fraction counts as whole: 5.0 is accepted as 5, while 5.5 is a wrong type.
    const bool whole = json->is_number_integer() ||
                       (json->is_number_float() && std::floor(json->get<double>()) == json->get<double>());
    if (!whole) return WrongType(field, "a whole number", *json);
    // A double holds each 32-bit integer exactly, so the range check loses nothing and the cast
    // below stays defined.
    const double number = json->get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return Error(field, "is out of the 32-bit range; keeping its default");
    value = static_cast<int>(number);
}

void SettingsReader::Read(const char* field, bool& value) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (!json->is_boolean()) return WrongType(field, "true or false", *json);
    value = json->get<bool>();
}

void SettingsReader::Read(const char* field, std::string& value) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    // A JSON null empties the text, whereas a field left out keeps its default.
    if (json->is_null()) return value.clear();
    if (!json->is_string()) return WrongType(field, "a text", *json);
    value = json->get<std::string>();
}

void SettingsReader::Read(const char* field, Color& value) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (auto parsed = ColorFrom(field, *json)) value = *parsed;
}

void SettingsReader::Read(const char* field, std::vector<Color>& values) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (!json->is_array()) return WrongType(field, "a list of colours", *json);
    // Collected apart and moved in at the end, so the file's list replaces the defaults instead of
    // adding to them. An empty array gives an empty list.
    std::vector<Color> read;
    for (const auto& each : *json)
        if (auto parsed = ColorFrom(field, each)) read.push_back(*parsed);
    values = std::move(read);
}

// Returns nothing after logging, so the caller decides what a bad colour means: a single field
// keeps its value, a list skips the entry.
std::optional<Color> SettingsReader::ColorFrom(const char* field, const nlohmann::json& json) const {
    if (json.is_string()) {
        Color parsed;
        if (Color::TryParseHex(json.get<std::string>(), parsed)) return parsed;
        Error(field, "has \"" + json.get<std::string>() + "\", not a colour like \"#ff8800\" or \"#ff8800ff\"; keeping its default");
        return std::nullopt;
    }
    const bool channels = json.is_array() && (json.size() == 3 || json.size() == 4) &&
                          std::all_of(json.begin(), json.end(), [](const auto& c) { return c.is_number(); });
    if (!channels) {
        WrongType(field, "a colour (\"#rrggbbaa\" or [r, g, b, a])", json);
        return std::nullopt;
    }
    // Three channels mean an opaque colour: [1, 0.5, 0] gets alpha 1.
    return Color(json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                 json.size() == 4 ? json[3].get<float>() : 1.0f);
}

void SettingsReader::Read(const char* field, std::vector<int>& values) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    // Stricter than the single number: one entry that is not stored as an integer, even 5.0,
    // refuses the whole list and keeps the default.
    const bool ints = json->is_array() &&
                      std::all_of(json->begin(), json->end(), [](const auto& c) { return c.is_number_integer(); });
    if (!ints) return WrongType(field, "a list of whole numbers", *json);
    values = json->get<std::vector<int>>();
}

void SettingsReader::ReadTexture(const char* field, std::shared_ptr<Texture2D>& texture) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (json->is_null()) return texture.reset();
    if (!json->is_string()) return WrongType(field, "a texture name", *json);
    // Not shared, so each call loads a texture of its own. A name that cannot be loaded empties
    // the field, unlike a wrong type, which keeps the default.
    texture = TextureNamed(field, json->get<std::string>(), false);
}

std::shared_ptr<Texture2D> SettingsReader::TextureNamed(const char* field, const std::string& name, bool shared) const {
    const std::filesystem::path file = TextureFile(name);
    std::error_code ec;
    // Tested before loading so that a missing file and an unreadable one get different messages.
    // The error code keeps the file check from throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Error(field, "names a missing texture '" + name + "' (no file " + file.string() + "); it stays empty");
        return nullptr;
    }
    auto texture = shared ? SharedImage(file, name) : Texture2D::Load(file);
    if (texture && texture->isMissing()) {
        Error(field, "names the texture '" + name + "', which could not be read; it stays empty");
        return nullptr;
    }
    // A shared texture was already named when SharedImage loaded it.
    if (texture && !shared) texture->SetName(name);
    return texture;
}

void SettingsReader::ReadTextures(const char* field, std::vector<std::shared_ptr<Texture2D>>& textures) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (!json->is_array()) return WrongType(field, "a list of texture names", *json);
    std::vector<std::shared_ptr<Texture2D>> read;
    for (const auto& each : *json) {
        // Wraps the entry in an object with this one field, so that ReadTexture can check and load
        // it with the same messages. The object must live as long as the reader below, which
        // refers to it.
        nlohmann::json one = {{field, each}};
        SettingsReader element(one, _file);
        std::shared_ptr<Texture2D> texture;
        element.ReadTexture(field, texture);
        // Null entries and names that failed to load leave the pointer empty and are skipped, so
        // the list can be shorter than the one in the file.
        if (texture) read.push_back(std::move(texture));
    }
    textures = std::move(read);
}

void SettingsReader::ReadSprite(const char* field, std::shared_ptr<Sprite>& sprite) {
    const nlohmann::json* json = Find(field);
    if (!json) return;
    if (json->is_null()) return sprite.reset();
    const bool part = json->is_object();
    // The name is the value itself in the short form and the "Texture" member in the object form;
    // null here means an object without that member.
    const nlohmann::json* name = part ? (json->contains("Texture") ? &json->at("Texture") : nullptr) : json;
    if (!name || !name->is_string())
        return WrongType(field, "a texture name or {\"Texture\": name, \"Rect\": [x, y, width, height]}", *json);
    // From here on a failure leaves the sprite empty; the wrong types refused above keep the
    // default.
    sprite.reset();
    auto texture = TextureNamed(field, name->get<std::string>(), true);
    if (!texture) return;
    const Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    Rect rect = whole;
    if (part) {
        const nlohmann::json* r = json->contains("Rect") ? &json->at("Rect") : nullptr;
        const bool numbers = r && r->is_array() && r->size() == 4 &&
                             std::all_of(r->begin(), r->end(), [](const auto& c) { return c.is_number(); });
        if (!numbers) return Error(field, "needs \"Rect\": [x, y, width, height] in pixels; it stays empty");
        rect = Rect((*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>());
        // The part must have an area and lie wholly inside the texture. In a 64 x 64 texture [32,
        // 0, 32, 64] just fits, while [40, 0, 32, 64] would end at 72 and is refused.
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > whole.width ||
            rect.yMax() > whole.height)
            return Error(field, "has a \"Rect\" outside its " + std::to_string(texture->width()) + " x " +
                                    std::to_string(texture->height()) + " texture; it stays empty");
    }
    sprite = Sprite::Create(texture, rect);
    // A part carries its corner in the name, such as "atlas@32,0", which tells apart sprites cut
    // from one texture at different corners.
    sprite->SetName(part ? name->get<std::string>() + "@" + Number(rect.x) + "," + Number(rect.y) : texture->name());
}

// A stream drops trailing zeros, where std::to_string would give "32.000000" for 32. It keeps six
// significant digits, so 1000000000 shows as 1e+09.
std::string SettingsReader::Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void SettingsReader::ReportUnknownFields() const {
    // Without an object there are no field names to compare.
    if (!_json.is_object()) return;
    for (const auto& [key, value] : _json.items())
        if (!_read.contains(key)) Debug::LogWarning(_file + ": unknown field '" + key + "' is ignored");
}
