#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/settings/SettingsAsset.h"

// The settings assets of the run, loaded by name from "assets/settings/<name>.json" on first use
// and shared afterwards, so that a record referenced from several places is one record. A file
// names its record kind in "Kind" when it is not the kind asked for (a FuelPerkData where a
// PerkData is expected). A missing or broken file is logged and yields nullptr.
class SettingsAssets {
public:
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& name) {
        static_assert(std::is_base_of_v<SettingsAsset, T>, "settings assets derive from SettingsAsset");
        // Whoever asks for a kind can make it, so no folder has to list its kinds up front.
        if constexpr (!std::is_abstract_v<T>) {
            static const bool known = (RegisterKind<T>(), true);
            (void)known;
        }
        auto asset = LoadAsset(name, T::kKind);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<const T>(asset);
        if (!typed) Debug::LogError("settings/" + name + ".json is not a " + T::kKind + "; the reference stays empty");
        return typed;
    }

    // Record kinds other folders add ("Kind" values); the game's own kinds are known already.
    template <class T>
    static void RegisterKind() {
        RegisterFactory(T::kKind, []() -> std::unique_ptr<SettingsAsset> { return std::make_unique<T>(); });
    }

    // Content given in code instead of a file; it wins over a file of the same name.
    static void Provide(const std::string& name, nlohmann::json json);
    // Forgets every loaded and provided asset (tests; reloading edited content).
    static void Clear();

private:
    static void RegisterFactory(const std::string& kind, std::unique_ptr<SettingsAsset> (*make)());
    static std::shared_ptr<const SettingsAsset> LoadAsset(const std::string& name, const char* defaultKind);
    static std::shared_ptr<const SettingsAsset> Build(const std::string& name, const nlohmann::json& json,
                                                      const char* defaultKind, const std::string& file);
};
