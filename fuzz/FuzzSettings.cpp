// The settings reader on any text: the first byte picks the record kind, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/settings/PerkData.h"
#include "game/settings/SettingsAssets.h"
#include "game/settings/SkinData.h"
#include "game/settings/UpgradeData.h"
#include "game/settings/WeaponData.h"

namespace {

// Makes the input the one provided record and loads it as T; if a record comes out, its Unusable()
// check runs too and the answer is dropped.
template <class T>
void Load(const nlohmann::json& json) {
    SettingsAssets::Clear();
    SettingsAssets::Provide("Fuzzed", json);
    if (auto record = SettingsAssets::Load<T>("Fuzzed")) (void)record->Unusable();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsoleEnabled(false);
    Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The selector byte must exist before data[0] is read. With a size of 1 the parser gets an
    // empty range, which counts as invalid JSON.
    if (size == 0) return 0;
    // With exceptions turned off, bad text comes back as a discarded value instead of a throw.
    const auto json = nlohmann::json::parse(data + 1, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    // The remainder runs from 0 to 7, and 7 falls to LevelData: a first byte of 65 gives 1,
    // LevelSettings.
    switch (data[0] % 8) {
        case 0: Load<GameSettings>(json); break;
        case 1: Load<LevelSettings>(json); break;
        case 2: Load<DebugSettings>(json); break;
        case 3: Load<PerkData>(json); break;
        case 4: Load<UpgradeData>(json); break;
        case 5: Load<SkinData>(json); break;
        case 6: Load<WeaponData>(json); break;
        default: Load<LevelData>(json); break;
    }
    return 0;
}
