/*
 * Holds tag names as constants; ResourceConverter passes FLUID to CompareTag to pick drops out of
 * whatever enters its trigger.
 */
#pragma once

// Tag names of the scenes' objects.
struct Tags {
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr const char* JOYSTICK = "Joystick";
    static constexpr const char* TARGET_PARTICLE = "TargetParticle";
    static constexpr const char* FLUID = "Fluid";
    static constexpr const char* FLOOR = "Floor";
    static constexpr const char* CARGO = "Cargo";
    static constexpr const char* DROP = "Drop";
};
