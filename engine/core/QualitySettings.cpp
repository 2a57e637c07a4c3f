/*
 * Serves a fixed table of levels; changing the level moves the index and the active pipeline
 * together, replacing a pipeline set by hand.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

const std::vector<RenderPipelineAsset>& QualitySettings::Levels() {
    // Built on first call, so the initialiser of _active can reach it during static
    // initialisation, and pointers into it stay valid.
    static const std::vector<RenderPipelineAsset> levels = {
        {.name = "Low", .fluidTrails = false, .particleEmission = 0.5f},
        {.name = "Medium", .fluidTrails = true, .particleEmission = 1.0f},
    };
    return levels;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const RenderPipelineAsset& level : Levels()) all.push_back(level.name);
        return all;
    }();
    return names;
}

const RenderPipelineAsset& QualitySettings::GetRenderPipelineAssetAt(int level) {
    const auto& levels = Levels();
    if (level < 0 || level >= static_cast<int>(levels.size())) return levels.back();
    return levels[static_cast<size_t>(level)];
}

void QualitySettings::SetQualityLevel(int level) {
    // With two levels, 5 becomes 1 and -3 becomes 0; GetRenderPipelineAssetAt alone would turn -3
    // into the highest level.
    _level = std::clamp(level, 0, levelCount() - 1);
    _active = &GetRenderPipelineAssetAt(_level);
}

void QualitySettings::Reset() { SetQualityLevel(levelCount() - 1); }
