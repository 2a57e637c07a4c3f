#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

enum class AnimatorControllerParameterType : uint8_t { Float, Int, Bool, Trigger };
enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

// A state machine of one layer. States, transitions and parameters are set up in code (the
// first state added is the default); each frame, in Update, the current state plays on, its
// clip is sampled and its events fire, then at most one transition is taken.
//
// `Play` switches at once: `stateChanged` has fired and GetCurrentStateInfo names the new state
// when it returns. Parameters must be declared before use: setting an unknown one warns once
// and does nothing.
class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Returned references stay valid until the next state or transition is added.
    AnimatorState& AddState(std::string name, AnimationClip clip = {}, float speed = 1.0f);
    // The state it starts in (else the first added); for setting up, it jumps there at once.
    void SetDefaultState(std::string_view name);
    // Transitions are tried in the order added, those from any state first.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    void AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
    bool HasState(int stateHash) const { return IndexOf(stateHash) >= 0; }
    bool HasParameter(int hash) const { return _parameters.contains(hash); }

    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Play(int stateHash, float normalizedTime = 0.0f);

    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;  // a trigger reads as a bool too
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    AnimatorStateInfo GetCurrentStateInfo(int layerIndex = 0) const;

    // Plays `seconds` of animation now: what each frame does with its frame time.
    void Evaluate(float seconds);

    // The state entered, after the change.
    Event<const AnimatorStateInfo&> stateChanged;
    // Every event of every clip; OnEvent(name) only those calling `functionName`.
    Event<const AnimationEvent&> animationEvent;
    Event<const AnimationEvent&>& OnEvent(const std::string& functionName) { return _receivers[functionName]; }

    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float value = 0.0f;  // ints and bools too: small whole numbers are exact in a float
    };

    int IndexOf(int stateHash) const;
    void Enter(int index, float normalizedTime);
    void FireEvents(double from, double to);
    bool TryTransitions();
    bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    // True when the parameter exists with that type; warns once otherwise.
    bool Check(int id, std::string_view name, AnimatorControllerParameterType type, bool reading,
               const char* operation) const;
    float Read(int id, std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    void Write(int id, std::string_view name, AnimatorControllerParameterType type, float value,
               const char* operation);
    void WarnOnce(int key, const std::string& message) const;

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;  // from any state first, then by source
    std::unordered_map<int, Parameter> _parameters;
    std::unordered_map<std::string, Event<const AnimationEvent&>> _receivers;
    mutable std::unordered_set<int> _warned;  // one warning per unknown parameter or state
    int _current = -1;
    double _normalizedTime = 0.0;
    uint32_t _entries = 0;       // counts state entries: an event handler may switch states
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _fresh = true;          // events exactly at the entry time are still to fire
};
