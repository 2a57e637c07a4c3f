/*
 * Turns layer names into sort values, which are simply positions in one process-wide list that
 * starts as just "Default".
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

void SortingLayer::Define(const std::vector<std::string>& namesInOrder) {
    auto& names = Names();
    names = namesInOrder;
    // Lookups fall back on "Default", so it must be present: {"Board", "Fx"} becomes Default 0,
    // Board 1, Fx 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    static std::vector<std::string> warned;
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Debug::LogWarning(fmt::format("Sorting layer '{}' is not defined; drawing it with 'Default'", name));
    }
    // Ends after one more call, since the list holds "Default" at all times.
    return GetLayerValueFromName("Default");
}

const std::vector<std::string>& SortingLayer::layers() { return Names(); }
