/*
 * Runs a one-layer state machine over animation clips. Update passes the frame time to Evaluate,
 * which advances the current state, samples its clip, fires the events passed and then takes at
 * most one transition. Play and transitions both go through Enter, which counts entries so that
 * FireEvents can tell when a handler has switched states. Parameters of every type are stored as a
 * float, and Check guards the type on each public read and write. States must be added before Play
 * or SetDefaultState can find them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// Float frame times fall short of an exit time by a hair; as close as this counts as there.
constexpr double Snap = 1e-5;

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

AnimatorState& Animator::AddState(std::string name, AnimationClip clip, float speed) {
    // A repeated name returns the first state unchanged; the new clip and speed are dropped.
    const int hash = StringToHash(name);
    if (const int existing = IndexOf(hash); existing >= 0) {
        Debug::LogWarning(fmt::format("Animator on '{}': state '{}' added twice; the first is kept",
                                      gameObject().name(), name));
        return _states[existing];
    }
    AnimatorState state;
    state.nameHash = hash;
    // Both hashes are kept so that IndexOf finds a state as "Run" or as "Base Layer.Run". This
    // line has to precede the move of the name below.
    state.fullPathHash = StringToHash("Base Layer." + name);
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.speed = speed;
    _states.push_back(std::move(state));
    // The first state added becomes the current one. Enter is not called, so stateChanged stays
    // silent.
    if (_current < 0) _current = 0;
    return _states.back();
}

void Animator::SetDefaultState(std::string_view name) {
    const int index = IndexOf(StringToHash(name));
    if (index < 0) {
        Debug::LogWarning(fmt::format("Animator on '{}': no state '{}' to start in", gameObject().name(), name));
        return;
    }
    // Moving it first makes it the state a fresh animator starts in.
    std::rotate(_states.begin(), _states.begin() + index, _states.begin() + index + 1);
    // With states A, B, C and index 2 the rotation gives C, A, B, so the chosen state is now at 0.
    // Transitions hold hashes, not indexes, and are not disturbed by the new order.
    _current = 0;
    _normalizedTime = 0.0;
    // Lets an event at time 0 fire on the next step.
    _fresh = true;
}

AnimatorTransition& Animator::AddTransition(std::string_view from, std::string_view to) {
    // Only a warning: the transition is stored all the same and can apply once the state exists,
    // because states are matched by hash when it is tested.
    if (IndexOf(StringToHash(from)) < 0)
        Debug::LogWarning(fmt::format("Animator on '{}': transition from '{}', a state not added yet; add states first",
                                      gameObject().name(), from));
    AnimatorTransition transition;
    transition.source = StringToHash(from);
    transition.destination = StringToHash(to);
    return _transitions.emplace_back(std::move(transition));
}

AnimatorTransition& Animator::AddAnyStateTransition(std::string_view to) {
    AnimatorTransition transition;
    transition.fromAnyState = true;
    transition.destination = StringToHash(to);
    return _transitions.emplace_back(std::move(transition));
}

void Animator::AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue) {
    const int hash = StringToHash(name);
    const bool boolean = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    // Defaults are brought into the form the type uses: 5 becomes 1 for a bool or trigger, and 2.6
    // becomes 3 for an int.
    const float value = boolean ? (defaultValue != 0.0f ? 1.0f : 0.0f)
                        : type == AnimatorControllerParameterType::Int ? std::round(defaultValue)
                                                                       : defaultValue;
    // Adding a name again replaces the parameter, its type and its current value.
    _parameters[hash] = Parameter{std::move(name), type, value};
}

// Returns the first state matching by short or full-path hash, or -1, which callers must test
// before indexing.
int Animator::IndexOf(int stateHash) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].nameHash == stateHash || _states[i].fullPathHash == stateHash) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = IndexOf(StringToHash(stateName));
    if (index < 0) {
        Debug::LogWarning(fmt::format("Animator on '{}': no state '{}' to play", gameObject().name(), stateName));
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
    const int index = IndexOf(stateHash);
    if (index < 0) {
        Debug::LogWarning(fmt::format("Animator on '{}': no state with hash {} to play", gameObject().name(), stateHash));
        return;
    }
    Enter(index, normalizedTime);
}

// Expects a valid index. The pose is sampled at once rather than on the next update, and
// stateChanged comes last so that its handlers see the new state complete and may call Play
// themselves.
void Animator::Enter(int index, float normalizedTime) {
    _current = index;
    _normalizedTime = std::max(0.0f, normalizedTime);
    _fresh = true;
    // Counts entries rather than comparing states, so that re-entering the same state is noticed
    // too.
    ++_entries;
    _states[index].clip.Sample(static_cast<float>(_normalizedTime));
    stateChanged.Invoke(GetCurrentStateInfo());
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    // Layer 2 is remembered as -3 in the set that also holds hashes, so asking again for the same
    // layer does not repeat the warning.
    if (layerIndex != 0 && _warned.insert(-1 - layerIndex).second)
        Debug::LogWarning(fmt::format("Animator on '{}' has one layer; layer {} does not exist",
                                      gameObject().name(), layerIndex));
    // For another layer, or with no states, the caller gets a default-constructed info.
    if (layerIndex != 0 || _current < 0) return info;
    const AnimatorState& state = _states[_current];
    info.name = state.name;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.normalizedTime = static_cast<float>(_normalizedTime);
    info.length = state.clip.length();
    info.speed = state.speed;
    info.speedMultiplier = _speed;
    info.loop = state.clip.isLooping();
    return info;
}

void Animator::Update() {
    Evaluate(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Evaluate(float seconds) {
    if (_current < 0) return;
    const AnimatorState& state = _states[_current];
    // A clip of no length runs as if it lasted one second, which keeps the division below defined.
    const float length = state.clip.length() > 0.0f ? state.clip.length() : 1.0f;
    // Time is counted in passes and not wrapped here: 2.25 is a quarter into the third pass of a
    // looping clip. With length 2, animator speed 1 and state speed 0.5, a step of 0.1 s adds
    // 0.025.
    const double from = _normalizedTime;
    // Played backwards, a state rests at its start rather than wrapping below it.
    _normalizedTime = std::max(0.0, from + seconds * _speed * state.speed / length);
    state.clip.Sample(static_cast<float>(_normalizedTime));
    // Events come before transitions, so those in the last stretch of a state still fire before it
    // is left.
    FireEvents(from, _normalizedTime);
    TryTransitions();
}

// Moving backwards fires nothing, because EventsBetween returns an empty list when `to` is below
// `from`.
void Animator::FireEvents(double from, double to) {
    const uint32_t entry = _entries;
    // The start point counts only on the first step after an entry. Later it was already covered
    // as the end of the step before: an event at 0.5 fires on 0.4 to 0.5 and not again on 0.5 to
    // 0.6.
    const bool includeFrom = std::exchange(_fresh, false);
    for (const AnimationEvent& event : _states[_current].clip.EventsBetween(from, to, includeFrom)) {
        if (_entries != entry || !IsAlive()) return;  // a handler switched states or destroyed us
        // General listeners hear the event before the receivers registered under its function
        // name.
        animationEvent.Invoke(event);
        if (auto it = _receivers.find(event.functionName); it != _receivers.end()) it->second.Invoke(event);
    }
}

bool Animator::TryTransitions() {
    const int current = _states[_current].nameHash;
    // The first pass tries any-state transitions, the second those leaving the current state.
    // Any-state ones therefore win whatever the order of adding; within a pass the earliest added
    // wins.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& transition : _transitions) {
            // An any-state transition into the current state needs canTransitionToSelf; without
            // that test a condition that stays true would restart the state on every step.
            const bool applies = pass == 0 ? transition.fromAnyState && (transition.destination != current ||
                                                                         transition.canTransitionToSelf)
                                           : !transition.fromAnyState && transition.source == current;
            if (applies && Holds(transition)) {
                Take(AnimatorTransition(transition));  // entering may run code that adds transitions
                return true;
            }
        }
    return false;
}

// True when the exit time, if it applies, has been reached and all conditions hold.
bool Animator::Holds(const AnimatorTransition& transition) const {
    // A transition without conditions waits for its exit time even if hasExitTime is off. The time
    // compared is unwrapped, so an exit time of 0.9 is also met at 1.2, early in a second pass.
    const bool waitsForExit = transition.hasExitTime || transition.conditions.empty();
    if (waitsForExit && _normalizedTime + Snap < transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        auto it = _parameters.find(condition.parameter);
        if (it == _parameters.end()) {
            WarnOnce(condition.parameter, fmt::format("Animator on '{}': a transition tests parameter {}, which does not "
                                                      "exist; it is never taken", gameObject().name(), condition.parameter));
            return false;
        }
        const float value = it->second.value;
        // Equality is exact, with no tolerance: it suits whole numbers better than computed
        // fractions.
        switch (condition.mode) {
            case AnimatorConditionMode::If: if (value == 0.0f) return false; break;
            case AnimatorConditionMode::IfNot: if (value != 0.0f) return false; break;
            case AnimatorConditionMode::Greater: if (!(value > condition.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(value < condition.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (value != condition.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (value == condition.threshold) return false; break;
        }
    }
    return true;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Looked up before any trigger is cleared, so a transition to an unknown state uses none up.
    const int index = IndexOf(transition.destination);
    if (index < 0) {
        if (_warned.insert(transition.destination).second)
            Debug::LogWarning(fmt::format("Animator on '{}': a transition leads to an unknown state; it is never taken",
                                          gameObject().name()));
        return;
    }
    // Only the triggers this transition tests are used up; others stay set for later. Clearing
    // them before Enter means a trigger set again by a stateChanged handler is kept.
    for (const AnimatorCondition& condition : transition.conditions) {
        auto it = _parameters.find(condition.parameter);
        if (it != _parameters.end() && it->second.type == AnimatorControllerParameterType::Trigger)
            it->second.value = 0.0f;
    }
    // The offset is the normalised time at which the new state starts.
    Enter(index, transition.offset);
}

void Animator::WarnOnce(int key, const std::string& message) const {
    // Remembered by key, not by text: after one warning about a parameter, a different complaint
    // about it stays silent.
    if (_warned.insert(key).second) Debug::LogWarning(message);
}

// Decides whether an access may go ahead. The name serves only the message and is empty when the
// caller gave a hash.
bool Animator::Check(int id, std::string_view name, AnimatorControllerParameterType type, bool reading,
                     const char* operation) const {
    auto it = _parameters.find(id);
    if (it == _parameters.end()) {
        const std::string shown = name.empty() ? fmt::format("with hash {}", id) : fmt::format("'{}'", name);
        WarnOnce(id, fmt::format("Animator on '{}': {} ignored: no parameter {}", gameObject().name(), operation, shown));
        return false;
    }
    const Parameter& parameter = it->second;
    // A trigger may be read as a bool but not written as one: GetBool works on it, SetBool is
    // ignored with a warning.
    const bool triggerAsBool = reading && type == AnimatorControllerParameterType::Bool &&
                               parameter.type == AnimatorControllerParameterType::Trigger;
    if (parameter.type == type || triggerAsBool) return true;
    WarnOnce(id, fmt::format("Animator on '{}': {} ignored: '{}' is a {} parameter", gameObject().name(), operation,
                             parameter.name, TypeName(parameter.type)));
    return false;
}

float Animator::Read(int id, std::string_view name, AnimatorControllerParameterType type, const char* operation) const {
    // A refused read gives 0, which GetBool turns into false. After Check has passed, at() finds
    // the parameter.
    return Check(id, name, type, true, operation) ? _parameters.at(id).value : 0.0f;
}

void Animator::Write(int id, std::string_view name, AnimatorControllerParameterType type, float value,
                     const char* operation) {
    if (Check(id, name, type, false, operation)) _parameters.at(id).value = value;
}

using Type = AnimatorControllerParameterType;

// The name and hash forms reach the same parameter; passing a stored hash saves hashing the name
// on each call.
float Animator::GetFloat(std::string_view name) const { return Read(StringToHash(name), name, Type::Float, "GetFloat"); }
float Animator::GetFloat(int id) const { return Read(id, {}, Type::Float, "GetFloat"); }
void Animator::SetFloat(std::string_view name, float value) { Write(StringToHash(name), name, Type::Float, value, "SetFloat"); }
void Animator::SetFloat(int id, float value) { Write(id, {}, Type::Float, value, "SetFloat"); }

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(StringToHash(name), name, Type::Int, "GetInteger"));
}
int Animator::GetInteger(int id) const { return static_cast<int>(Read(id, {}, Type::Int, "GetInteger")); }
// The value is held as a float, which is exact for whole numbers up to 16,777,216 in size.
void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), name, Type::Int, static_cast<float>(value), "SetInteger");
}
void Animator::SetInteger(int id, int value) { Write(id, {}, Type::Int, static_cast<float>(value), "SetInteger"); }

bool Animator::GetBool(std::string_view name) const { return Read(StringToHash(name), name, Type::Bool, "GetBool") != 0.0f; }
bool Animator::GetBool(int id) const { return Read(id, {}, Type::Bool, "GetBool") != 0.0f; }
void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), name, Type::Bool, value ? 1.0f : 0.0f, "SetBool");
}
void Animator::SetBool(int id, bool value) { Write(id, {}, Type::Bool, value ? 1.0f : 0.0f, "SetBool"); }

// Stays set until a transition testing it is taken or ResetTrigger clears it; setting it twice
// before then counts once.
void Animator::SetTrigger(std::string_view name) { Write(StringToHash(name), name, Type::Trigger, 1.0f, "SetTrigger"); }
void Animator::SetTrigger(int id) { Write(id, {}, Type::Trigger, 1.0f, "SetTrigger"); }
void Animator::ResetTrigger(std::string_view name) { Write(StringToHash(name), name, Type::Trigger, 0.0f, "ResetTrigger"); }
void Animator::ResetTrigger(int id) { Write(id, {}, Type::Trigger, 0.0f, "ResetTrigger"); }
