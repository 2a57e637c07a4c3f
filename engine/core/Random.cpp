/*
 * All draws share one generator, so results depend on the order of calls as well as on the seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include <glm/geometric.hpp>

MersenneTwister& Random::Generator() {
    static MersenneTwister generator(12345u);
    return generator;
}

std::optional<uint32_t>& Random::RunSeed() {
    static std::optional<uint32_t> seed;
    return seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 bits: every float in [0, 1] with both ends reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

glm::vec2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly by area: a quarter of the disc lies within half the
    // radius, and sqrt(0.25) = 0.5.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z with a uniform angle
    // covers it evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.2831853f);
    const float r = std::sqrt(1.0f - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root.
glm::vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }
