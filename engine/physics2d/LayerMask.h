#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

// A set of layers, one bit per layer. The 32 layer names are project settings: the first few are
// the engine's own, the game names the rest at start-up. Header-only so that 2D and 3D physics
// share it without linking each other.
struct LayerMask {
    static constexpr int Count = 32;
    static constexpr uint32_t Everything = 0xFFFFFFFFu;

    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < Count && ((value >> layer) & 1u) != 0; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name) {
        if (name.empty()) return -1;
        const auto& names = Names();
        for (int layer = 0; layer < Count; ++layer)
            if (names[layer] == name) return layer;
        return -1;
    }

    // "" for a layer without a name or out of range.
    static const std::string& LayerToName(int layer) {
        static const std::string none;
        return layer >= 0 && layer < Count ? Names()[layer] : none;
    }

    // Unknown names add nothing; the warning names them so that a typo is found.
    static uint32_t GetMask(std::initializer_list<std::string_view> layerNames) {
        uint32_t bits = 0;
        for (std::string_view name : layerNames) {
            const int layer = NameToLayer(name);
            if (layer < 0) Debug::LogWarning("LayerMask.GetMask: no layer is named '" + std::string(name) + "'");
            else bits |= 1u << layer;
        }
        return bits;
    }

    static void SetLayerName(int layer, std::string name) {
        if (layer < 0 || layer >= Count) {
            Debug::LogWarning("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is out of range 0..31; ignored");
            return;
        }
        Names()[layer] = std::move(name);
    }

private:
    static std::array<std::string, Count>& Names() {
        static std::array<std::string, Count> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
        return names;
    }
};
