/*
 * Builds changed copies of glm vectors; the arguments are taken by value, so the caller's vector
 * stays untouched. The mapper and Add forms compute the new component and hand it to the plain
 * replacing overload.
 */
#pragma once

#include <functional>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace TremoGameKit::Extensions {

// Copies of a vector with one component replaced or moved.
class VectorExt {
public:
    static glm::vec3 X(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 Y(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 Z(glm::vec3 v, float z) { return {v.x, v.y, z}; }

    // The constraint keeps plain numbers out of this overload, so X(v, 2) still picks the float
    // one. Doubling x of (1, 2, 3) gives (2, 2, 3).
    template <class F>
        requires std::is_invocable_r_v<float, F, float>
    static glm::vec3 X(glm::vec3 v, F&& mapper) {
        return X(v, std::invoke(mapper, v.x));
    }
    template <class F>
        requires std::is_invocable_r_v<float, F, float>
    static glm::vec3 Y(glm::vec3 v, F&& mapper) {
        return Y(v, std::invoke(mapper, v.y));
    }
    template <class F>
        requires std::is_invocable_r_v<float, F, float>
    static glm::vec3 Z(glm::vec3 v, F&& mapper) {
        return Z(v, std::invoke(mapper, v.z));
    }

    // Adds to the old component: AddX of (1, 2, 3) by 4 gives (5, 2, 3).
    static glm::vec3 AddX(glm::vec3 v, float x) { return X(v, v.x + x); }
    static glm::vec3 AddY(glm::vec3 v, float y) { return Y(v, v.y + y); }
    static glm::vec3 AddZ(glm::vec3 v, float z) { return Z(v, v.z + z); }

    static glm::vec2 X(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 Y(glm::vec2 v, float y) { return {v.x, y}; }
    static glm::vec2 AddX(glm::vec2 v, float x) { return X(v, v.x + x); }
    static glm::vec2 AddY(glm::vec2 v, float y) { return Y(v, v.y + y); }
};

}  // namespace TremoGameKit::Extensions
