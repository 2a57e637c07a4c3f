#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/MersenneTwister.h"

// One shared, seedable generator for the whole game; `--seed` fixes it for a run.
class Random {
public:
    static void InitState(uint32_t seed) { Generator().seed(seed); }
    // The run's `--seed`, when one was given: code that would reseed from the clock derives its
    // seed from this instead, so that a seeded run repeats line for line.
    static void SetRunSeed(std::optional<uint32_t> seed) { RunSeed() = seed; }
    static std::optional<uint32_t> runSeed() { return RunSeed(); }
    // Integers: min inclusive, max exclusive (min when the range is empty).
    static int Range(int minInclusive, int maxExclusive);
    // Floats: both ends inclusive.
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
    static glm::vec3 onUnitSphere();
    static MersenneTwister& Generator();

private:
    static std::optional<uint32_t>& RunSeed();
};
