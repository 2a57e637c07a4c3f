/*
 * Loads settings records by name and keeps one copy of each. LoadAsset looks in the cache, then
 * takes JSON handed in through Provide or the file on disk, and lets Build create the record
 * through the factory for its kind. If that yields nothing usable and the JSON did not come from
 * Provide, the shipped copy is tried. Loading can re-enter itself, because reading one record may
 * load those it refers to; the set of names in progress stops a circle. All of this state sits in
 * one Store.
 */
#include "game/settings/SettingsAssets.h"

#include <map>
#include <set>

#include "engine/platform/Resources.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/FuelPerkData.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsReader.h"
#include "game/settings/ShippedSettings.h"
#include "game/settings/SkinData.h"
#include "game/settings/UpgradeData.h"
#include "game/settings/WeaponData.h"

namespace {

using Factory = std::unique_ptr<SettingsAsset> (*)();

// Gives each kind a creator of the same signature, so that plain function pointers fit in the
// table.
template <class T>
std::unique_ptr<SettingsAsset> Make() {
    return std::make_unique<T>();
}

// Settings assets stand in for the engine's asset database: one copy per name for the run.
struct Store {
    std::map<std::string, Factory> factories{
        {GameSettings::kKind, &Make<GameSettings>},
        {LevelSettings::kKind, &Make<LevelSettings>},
        {LevelData::kKind, &Make<LevelData>},
        {DebugSettings::kKind, &Make<DebugSettings>},
        {PerkData::kKind, &Make<PerkData>},
        {FuelPerkData::kKind, &Make<FuelPerkData>},
        {UpgradeData::kKind, &Make<UpgradeData>},
        {WeaponData::kKind, &Make<WeaponData>},
        {SkinData::kKind, &Make<SkinData>},
        {BlowtorchSkinData::kKind, &Make<BlowtorchSkinData>},
        {WheelOfFireSkinData::kKind, &Make<WheelOfFireSkinData>},
    };
    // May hold nullptr for a name that failed, which is why LoadAsset tests whether the entry
    // exists and not what it points to.
    std::map<std::string, std::shared_ptr<const SettingsAsset>> loaded;
    std::map<std::string, nlohmann::json> provided;
    // Names whose fields are being read right now; they are not in `loaded` yet.
    std::set<std::string> loading;
};

// The store is created on the first call, so code that registers a factory during static
// initialisation already finds it built.
Store& TheStore() {
    static Store store;
    return store;
}

// A settings file's object, or what is wrong with it.
struct Source {
    std::optional<nlohmann::json> json;
    std::string problem;
    bool provided = false;
};

Source Parse(std::string_view text) {
    try {
        auto json = nlohmann::json::parse(text);
        // Valid JSON is not enough: a file holding [1] parses but has no named fields to read.
        if (!json.is_object()) return {std::nullopt, "does not hold one JSON object"};
        return {std::move(json), ""};
    } catch (const nlohmann::json::exception& error) {
        return {std::nullopt, std::string("is not valid JSON (") + error.what() + ")"};
    }
}

Source ReadEditable(const std::string& name) {
    Store& store = TheStore();
    // Provided JSON hides a file of the same name, even when it is not an object; the `true` then
    // keeps LoadAsset from using the shipped copy.
    if (auto it = store.provided.find(name); it != store.provided.end()) {
        if (!it->second.is_object()) return {std::nullopt, "should hold one JSON object", true};
        return {it->second, "", true};
    }
    auto path = Resources::Find("settings/" + name, {".json"});
    if (!path) return {std::nullopt, "is missing"};
    auto text = Resources::LoadText("settings/" + name + ".json");
    if (!text) return {std::nullopt, "cannot be read"};
    return Parse(*text);
}

}  // namespace

// Replaces the factory of a kind already registered; records loaded before keep the type they were
// built with.
void SettingsAssets::RegisterFactory(const std::string& kind, Factory make) { TheStore().factories[kind] = make; }

// Drops the cached record so that the next LoadAsset builds from the new JSON. Pointers handed out
// earlier, including those inside other loaded records, keep the old one.
void SettingsAssets::Provide(const std::string& name, nlohmann::json json) {
    Store& store = TheStore();
    store.loaded.erase(name);
    store.provided[name] = std::move(json);
}

// Factories stay registered. Records still held elsewhere live on through their shared_ptr.
void SettingsAssets::Clear() {
    Store& store = TheStore();
    store.loaded.clear();
    store.provided.clear();
}

// The record `json` describes, or nullptr (logged) when its kind is unknown.
std::shared_ptr<const SettingsAsset> SettingsAssets::Build(const std::string& name, const nlohmann::json& json, const char* defaultKind,
                                           const std::string& file) {
    Store& store = TheStore();
    std::string kind = defaultKind;
    // The file's own Kind wins over the default, so a reference can lead to a more specific
    // record; a Kind that is not a string is ignored.
    if (auto it = json.find("Kind"); it != json.end() && it->is_string()) kind = it->get<std::string>();
    auto factory = store.factories.find(kind);
    if (factory == store.factories.end()) {
        Debug::LogError(file + ": unknown Kind '" + kind + "'; the asset is left out");
        return nullptr;
    }
    // Must precede ReadFields, which may load other assets: if A refers to B and B back to A, the
    // second request for A finds the name here and gets nullptr.
    store.loading.insert(name);
    std::unique_ptr<SettingsAsset> asset = factory->second();
    asset->_assetName = name;
    SettingsReader reader(json, file);
    std::string ignoredKind;
    // Read only to mark the field as known; otherwise ReportUnknownFields would list it.
    reader.Read("Kind", ignoredKind);
    asset->ReadFields(reader);
    reader.ReportUnknownFields();
    store.loading.erase(name);
    return asset;
}

std::shared_ptr<const SettingsAsset> SettingsAssets::LoadAsset(const std::string& name, const char* defaultKind) {
    Store& store = TheStore();
    if (auto it = store.loaded.find(name); it != store.loaded.end()) return it->second;
    const std::string file = "settings/" + name + ".json";
    // Returns without caching, so the outer call that is still building this name can store its
    // finished record.
    if (store.loading.contains(name)) {
        Debug::LogError(file + " refers back to itself through its references; that reference stays empty");
        return nullptr;
    }

    Source source = ReadEditable(name);
    std::shared_ptr<const SettingsAsset> result;
    if (source.json) {
        result = Build(name, *source.json, defaultKind, file);
        if (!result) source.problem = "has an unknown Kind";
        else if (std::string unusable = result->Unusable(); !unusable.empty()) source.problem = unusable;
    }
    // What the player or an author broke falls back on the copy the game shipped with.
    auto shipped = source.provided || source.problem.empty() ? std::nullopt : ShippedSettings::Find(name);
    // Skips the rebuild when the file already equals the shipped copy, which would give the same
    // result. Parsed values are compared, so spacing makes no difference.
    if (shipped && !(source.json && Parse(*shipped).json == source.json)) {
        Debug::LogError(file + " " + source.problem + "; using the shipped copy");
        if (auto copy = Parse(*shipped).json) result = Build(name, *copy, defaultKind, file + " (shipped copy)");
    } else if (!source.json) {
        Debug::LogError(file + " " + source.problem + "; using nothing in its place");
    }
    store.loaded[name] = result;  // a failure is logged once, not at every reference
    return result;
}
