#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

// Name-to-identifier hash of states and parameters (32-bit FNV-1a): stable across runs, so
// hashes may be taken once and kept.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

enum class AnimatorConditionMode : uint8_t {
    If,        // bool or trigger set
    IfNot,     // bool clear
    Greater,   // float or int above the threshold
    Less,      // float or int below it
    Equals,    // int equal to it
    NotEqual,  // int different from it
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = 0;  // hash of the parameter's name
    float threshold = 0.0f;
};

// A way out of a state, taken when every condition holds (and, with an exit time, once the
// state has played that far). A transition without conditions waits for its exit time.
struct AnimatorTransition {
    int source = 0;       // hash of the source state's name
    bool fromAnyState = false;
    int destination = 0;  // hash of the destination state's name
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float offset = 0.0f;    // normalised time the destination starts at
    bool canTransitionToSelf = false;  // for transitions from any state

    AnimatorTransition& When(std::string_view parameter, AnimatorConditionMode mode, float threshold = 0.0f) {
        conditions.push_back({mode, AnimatorHash(parameter), threshold});
        return *this;
    }
    AnimatorTransition& OnTrigger(std::string_view trigger) { return When(trigger, AnimatorConditionMode::If); }
    AnimatorTransition& AfterExitTime(float normalizedTime = 1.0f) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  // of "Base Layer." + name
    AnimationClip clip;
    float speed = 1.0f;
};

// What a state is doing now.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;  // whole part: passes completed
    float length = 0.0f;          // seconds of one pass
    float speed = 1.0f;           // the state's own speed
    float speedMultiplier = 1.0f; // the animator's speed
    bool loop = false;

    bool IsName(std::string_view stateName) const {
        const int hash = AnimatorHash(stateName);
        return hash == shortNameHash || hash == fullPathHash;
    }
};
