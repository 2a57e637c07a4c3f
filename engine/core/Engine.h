#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/HookList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"

// A run-wide service called by the frame at fixed points: the platform (input), the tweens, the
// renderer. Every phase calls the systems in the order they were installed; the game installs
// them all at start-up, in one function that states that order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}          // before anything else: input, window events
    virtual void AfterUpdate() {}         // with the routines: tweens, timers
    virtual void Render() {}              // after LateUpdate
    virtual void EndOfFrame() {}          // after destruction and scene loads
};

// Milliseconds spent in each phase of the last frame.
struct FrameProfile {
    enum Phase { Input, Start, Fixed, Update, Routines, LateUpdate, Render, EndOfFrame, Count };
    std::array<double, Count> ms{};
    int fixedSteps = 0;
    static const char* Name(int phase);
};

struct EngineConfig {
    std::optional<float> fixedFrameTime;  // forced frame time (deterministic runs)
};

// The main loop: owns the scenes, the hook lists, the routine scheduler and the run-wide systems.
// One engine exists at a time; the static faces (SceneManager::LoadScene, Object::Destroy, ...)
// reach it through `Engine::Current()`.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    static Engine& Get();

    // One frame; `realDeltaSeconds` is ignored when a fixed frame time is forced.
    void RunFrame(float realDeltaSeconds);
    // Measures real time between calls itself.
    void RunFrame();
    const FrameProfile& profile() const { return _profile; }

    SceneManager& scenes() { return *_scenes; }
    RoutineScheduler& routines() { return _routines; }
    HookList& hookList(HookSlot slot) { return _hookLists[static_cast<size_t>(slot)]; }

    // Installs a system. One installed during a frame (from another system's phase, say) is
    // found at once but joins the phases at the end of that frame: the frame never walks a list
    // that grows under it.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        _systemIndex[std::type_index(typeid(T))] = system.get();
        (_inFrame ? _joiningSystems : _systems).push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The installed `T`; a missing one is a start-up fault, reported with the call that installs
    // it (`installCall`).
    template <class T>
    T& RequireSystem(std::string_view installCall) const {
        if (T* system = GetSystem<T>()) return *system;
        throw std::logic_error(MissingSystemMessage(typeid(T), installCall));
    }

    // Deferred destruction: the engine frees at the end of the frame.
    void QueueDestroy(Object* object, float delaySeconds);
    void Bury(std::unique_ptr<Object> object) {
        if (object) _graveyard.push_back(std::move(object));
    }
    void FlushGraveyard();
    // Performs the destructions that are due; the frame calls it at its end, a scene load after
    // its wake-ups (so what a scene destroys at wake-up never starts).
    void FlushDestroyed();
    // Batches: components created inside wake together at the end of the outermost batch.
    void BeginWakeBatch() { ++_wakeBatchDepth; }
    void EndWakeBatch();
    bool inWakeBatch() const { return _wakeBatchDepth > 0; }
    void QueueWake(Component* component);
    void QueueStart(Component* component) { hookList(HookSlot::Start).Add(*component); }
    void CancelStart(Component* component) { hookList(HookSlot::Start).Remove(*component); }

    // Asks every component of every loaded scene to handle a pause or quit.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

private:
    void AdvanceTime(float realDeltaSeconds);
    void RunStarts();
    void RunFixedSteps();
    void WakePending();
    template <class F> void ForEachLiveComponent(F&& f);
    static std::string MissingSystemMessage(const std::type_info& type, std::string_view installCall);
    void JoinInstalledSystems();

    EngineConfig _config;
    std::unique_ptr<SceneManager> _scenes;
    RoutineScheduler _routines;
    std::array<HookList, HookSlotCount> _hookLists{HookList({HookSlot::Update}), HookList({HookSlot::FixedUpdate}),
                                                   HookList({HookSlot::LateUpdate}), HookList({HookSlot::Start})};
    // By index: a system may be added while the systems run (the UI's, when the first canvas
    // wakes inside a tween's callback), which would leave a range loop on a moved buffer.
    template <class F>
    void ForEachSystem(F&& f) {
        for (size_t i = 0; i < _systems.size(); ++i) f(*_systems[i]);
    }

    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<std::unique_ptr<EngineSystem>> _joiningSystems;  // installed during this frame
    std::unordered_map<std::type_index, EngineSystem*> _systemIndex;
    bool _inFrame = false;

    struct PendingDestroy {
        LifelinePtr target;
        double due;
    };
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<Component*> _pendingWake;
    std::vector<Component*> _spareWake;
    int _wakeBatchDepth = 0;
    double _fixedAccumulator = 0.0;
    FrameProfile _profile;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _hasLastFrame = false;
};
