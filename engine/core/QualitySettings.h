#pragma once

#include <string>
#include <vector>

// What drawing may cost at one quality level. The parts that draw a lot read the active one
// every frame, so a change takes effect on the next frame.
struct RenderPipelineAsset {
    std::string name;
    bool fluidTrails = true;        // moving drops smear into streams (several splats per drop)
    float particleEmission = 1.0f;  // share of every emitter's rate and particle budget
};

// The project's quality levels, lowest first. The run starts at the highest, "Medium" (1 of 2),
// so that a slow device has a level to step down to.
class QualitySettings {
public:
    static int GetQualityLevel() { return _level; }
    // Moves to `level` (clamped) and to its pipeline.
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& names();
    static int levelCount() { return static_cast<int>(Levels().size()); }
    // The pipeline configured for `level`; the highest level's for a level out of range.
    static const RenderPipelineAsset& GetRenderPipelineAssetAt(int level);

    // The pipeline drawing reads; follows the quality level unless set.
    static const RenderPipelineAsset& renderPipeline() { return *_active; }
    static void SetRenderPipeline(const RenderPipelineAsset& asset) { _active = &asset; }

    static void Reset();

private:
    static const std::vector<RenderPipelineAsset>& Levels();

    static inline int _level = 1;
    static inline const RenderPipelineAsset* _active = &GetRenderPipelineAssetAt(1);
};
