#include "game/settings/SettingsAssets.h"

#include <map>
#include <set>

#include "engine/platform/Resources.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/FuelPerkData.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/SettingsReader.h"
#include "game/settings/SkinData.h"
#include "game/settings/UpgradeData.h"
#include "game/settings/WeaponData.h"

namespace {

using Factory = std::unique_ptr<SettingsAsset> (*)();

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
    std::map<std::string, std::shared_ptr<const SettingsAsset>> loaded;
    std::map<std::string, nlohmann::json> provided;
    std::set<std::string> loading;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<nlohmann::json> ReadJson(const std::string& name) {
    Store& store = TheStore();
    if (auto it = store.provided.find(name); it != store.provided.end()) return it->second;
    return Resources::LoadJson("settings/" + name);
}

}  // namespace

void SettingsAssets::RegisterFactory(const std::string& kind, Factory make) { TheStore().factories[kind] = make; }

void SettingsAssets::Provide(const std::string& name, nlohmann::json json) {
    Store& store = TheStore();
    store.loaded.erase(name);
    store.provided[name] = std::move(json);
}

void SettingsAssets::Clear() {
    Store& store = TheStore();
    store.loaded.clear();
    store.provided.clear();
}

std::shared_ptr<const SettingsAsset> SettingsAssets::LoadAsset(const std::string& name, const char* defaultKind) {
    Store& store = TheStore();
    if (auto it = store.loaded.find(name); it != store.loaded.end()) return it->second;
    const std::string file = "settings/" + name + ".json";
    if (store.loading.contains(name)) {
        Debug::LogError(file + " refers back to itself through its references; that reference stays empty");
        return nullptr;
    }

    auto json = ReadJson(name);
    std::shared_ptr<const SettingsAsset> result;
    if (!json) {
        Debug::LogError("settings asset '" + name + "' not found (no readable " + file + "); using nothing in its place");
    } else if (!json->is_object()) {
        Debug::LogError(file + " should hold one JSON object; the asset is left out");
    } else {
        std::string kind = defaultKind;
        if (auto it = json->find("Kind"); it != json->end() && it->is_string()) kind = it->get<std::string>();
        auto factory = store.factories.find(kind);
        if (factory == store.factories.end()) {
            Debug::LogError(file + ": unknown Kind '" + kind + "'; the asset is left out");
        } else {
            store.loading.insert(name);
            std::unique_ptr<SettingsAsset> asset = factory->second();
            asset->_assetName = name;
            SettingsReader reader(*json, file);
            std::string ignoredKind;
            reader.Read("Kind", ignoredKind);
            asset->ReadFields(reader);
            reader.ReportUnknownFields();
            store.loading.erase(name);
            result = std::move(asset);
        }
    }
    store.loaded[name] = result;  // a failure is logged once, not at every reference
    return result;
}
