/*
 * Drives the main loop: a frame drains posted work and input, advances the clock, then runs
 * starts, fixed steps, updates, routines, late updates, rendering and clean-up in that order.
 * Destruction passes through two queues: objects wait in _pendingDestroys until due, and once
 * destroyed their memory stays in _graveyard until a flush, so pointers taken earlier in the frame
 * still point at allocated objects. Wake-ups can be held back too, by nested batches that release
 * them when the outermost one closes. The one live engine is published through g_current, which
 * the static accessors read.
 */
#include "engine/core/Engine.h"

#include <atomic>
#include <cassert>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/StoreFlush.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace {

std::atomic<Engine*> g_current{nullptr};

// Stores the time from construction to the end of the scope in one slot of the profile, replacing
// the previous frame's figure, so a phase's work must sit inside the timer's block.
class PhaseTimer {
public:
    PhaseTimer(FrameProfile& profile, FrameProfile::Phase phase)
        : _profile(profile), _phase(phase), _start(std::chrono::steady_clock::now()) {}
    ~PhaseTimer() {
        _profile.ms[_phase] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    FrameProfile& _profile;
    FrameProfile::Phase _phase;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace

const char* FrameProfile::Name(int phase) {
    // Follows the order of FrameProfile::Phase and must change with it.
    static const char* names[] = {"input", "start", "fixed", "update", "routines", "late_update", "render", "end_of_frame"};
    return phase >= 0 && phase < Count ? names[phase] : "?";
}

Engine::Engine(EngineConfig config) : _config(config) {
    Engine* expected = nullptr;
    // Claims the slot before the resets below, so a second engine throws without disturbing the
    // clock and quality settings of the running one.
    if (!g_current.compare_exchange_strong(expected, this))
        throw std::logic_error("only one Engine may exist at a time");
    Time::Reset();
    QualitySettings::Reset();
    _scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes go while the systems and g_current are still in place: destruction hooks may use a
    // system, and destroying a component calls Engine::Get().
    _scenes->UnloadAll();
    FlushGraveyard();
    _routines.Clear();
    _scenes.reset();
    FlushGraveyard();
    JoinInstalledSystems();
    while (!_systems.empty()) _systems.pop_back();  // last added, first gone
    g_current = nullptr;
}

Engine* Engine::Current() { return g_current.load(); }

Engine& Engine::Get() {
    Engine* engine = g_current.load();
    if (!engine) throw std::logic_error("no Engine is running");
    return *engine;
}

void Engine::RunFrame() {
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier time to measure from, so its frame has zero length.
    float dt = _hasLastFrame ? std::chrono::duration<float>(now - _lastFrame).count() : 0.0f;
    _lastFrame = now;
    _hasLastFrame = true;
    RunFrame(dt);
}

void Engine::RunFrame(float realDeltaSeconds) {
    _inFrame = true;
    {
        PhaseTimer timer(_profile, FrameProfile::Input);
        MainThreadDispatcher::Drain();
        ForEachSystem([](EngineSystem& system) { system.BeginFrame(); });
    }
    // The input phase above still reads the previous frame's clock; the phases below see the new
    // one.
    AdvanceTime(realDeltaSeconds);
    {
        PhaseTimer timer(_profile, FrameProfile::Start);
        RunStarts();
    }
    {
        PhaseTimer timer(_profile, FrameProfile::Fixed);
        RunFixedSteps();
    }
    {
        PhaseTimer timer(_profile, FrameProfile::Update);
        hookList(HookSlot::Update).ForEach([](Component& c) { c.Update(); });
    }
    {
        PhaseTimer timer(_profile, FrameProfile::Routines);
        _routines.Run();
        ForEachSystem([](EngineSystem& system) { system.AfterUpdate(); });
    }
    {
        PhaseTimer timer(_profile, FrameProfile::LateUpdate);
        hookList(HookSlot::LateUpdate).ForEach([](Component& c) { c.LateUpdate(); });
    }
    {
        PhaseTimer timer(_profile, FrameProfile::Render);
        ForEachSystem([](EngineSystem& system) { system.Render(); });
    }
    {
        PhaseTimer timer(_profile, FrameProfile::EndOfFrame);
        FlushDestroyed();
        _scenes->ProcessPendingLoad();
        // Comes after the due destructions and the scene load, so that what either one buries is
        // freed in this frame.
        FlushGraveyard();
        ForEachSystem([](EngineSystem& system) { system.EndOfFrame(); });
        StoreFlush::EndOfFrame();
    }
    _inFrame = false;
    // Systems added during the frame enter the phase list here, when no loop is walking it.
    JoinInstalledSystems();
}

void Engine::JoinInstalledSystems() {
    for (auto& system : _joiningSystems) _systems.push_back(std::move(system));
    _joiningSystems.clear();
}

std::string Engine::MissingSystemMessage(const std::type_info& type, std::string_view installCall) {
    const std::string name = TypeName(type);
    return name + " is not installed: call " + std::string(installCall) +
           " at start-up with the other systems, in frame order (GameApp::InstallSystems; a test installs it in"
           " its fixture)";
}

void Engine::AdvanceTime(float realDeltaSeconds) {
    const float unscaled = _config.fixedFrameTime ? *_config.fixedFrameTime : std::max(0.0f, realDeltaSeconds);
    Time::_frameCount.fetch_add(1, std::memory_order_relaxed);
    Time::_unscaledDeltaTime = unscaled;
    Time::_unscaledTime.store(Time::unscaledTime() + unscaled, std::memory_order_relaxed);
    // The cap applies to scaled time only, and before the scale: with a maximum of 0.1 and a scale
    // of 0.5, a 0.4 s frame adds 0.4 to unscaled time but 0.05 to game time and to the fixed-step
    // accumulator.
    Time::_deltaTime = std::min(unscaled, Time::_maximumDeltaTime) * Time::timeScale();
    Time::_time += Time::_deltaTime;
    _fixedAccumulator += Time::_deltaTime;
}

void Engine::RunStarts() {
    HookList& starts = hookList(HookSlot::Start);
    starts.ForEach([&starts](Component& component) {
        // Leaves the list before Start runs, and _started is set before the call, so a component
        // that gets queued again is not started twice.
        starts.Remove(component);
        if (component._started) return;
        component._started = true;
        if (component._hooks & HookStart) component.Start();
        component.RefreshHooks();
    });
}

void Engine::RunFixedSteps() {
    const double step = Time::_fixedDeltaTime;
    int steps = 0;
    // Whole steps are taken and the rest carries over: with a step of 0.02, a 0.05 s frame runs
    // two and keeps 0.01, so the next 0.05 s frame runs three. The tolerance keeps rounding from
    // postponing a step that is due, and a step of zero or less runs none instead of looping
    // forever.
    while (step > 0.0 && _fixedAccumulator + 1e-6 >= step) {
        _fixedAccumulator -= step;
        Time::_fixedTime += step;
        Time::_inFixedStep = true;
        hookList(HookSlot::FixedUpdate).ForEach([](Component& c) { c.FixedUpdate(); });
        for (Scene* scene : _scenes->loadedScenes()) scene->FixedStepSystems(static_cast<float>(step));
        Time::_inFixedStep = false;
        ++steps;
    }
    _profile.fixedSteps = steps;
}

void Engine::QueueDestroy(Object* object, float delaySeconds) {
    // Without a positive delay the due time is -1, which the next flush treats as already past. A
    // delay counts in game time, so it stretches when time is slowed.
    const double due = delaySeconds > 0.0f ? Time::time() + delaySeconds : -1.0;
    _pendingDestroys.push_back({object->lifeline(), due});
}

void Engine::FlushDestroyed() {
    // Destruction may queue more (an OnDestroy that destroys another object): loop until quiet.
    for (bool progressed = true; progressed;) {
        progressed = false;
        auto pending = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        for (auto& entry : pending) {
            // Already destroyed, perhaps because it was queued twice or went with its parent.
            if (!entry.target->object) continue;
            if (entry.due > Time::time()) {
                // Waiting entries go back without counting as progress; otherwise the loop would
                // spin until their time came.
                _pendingDestroys.push_back(std::move(entry));
                continue;
            }
            entry.target->object->DestroyImmediate(entry.target->object);
            progressed = true;
        }
    }
}

void Engine::FlushGraveyard() {
    while (!_graveyard.empty()) {
        // Destructors may bury further objects, so the list is detached before it is cleared and
        // the loop repeats until nothing new arrives.
        auto dead = std::move(_graveyard);
        _graveyard.clear();
        dead.clear();
    }
}

void Engine::QueueWake(Component* component) { _pendingWake.push_back(component); }

void Engine::EndWakeBatch() {
    assert(_wakeBatchDepth > 0 && "EndWakeBatch without BeginWakeBatch");
    if (--_wakeBatchDepth > 0) return;
    WakePending();
}

void Engine::WakePending() {
    // Buried components stay allocated until the end of the frame, so these pointers are valid.
    // Wakes may open batches of their own, so the list is handed over; its storage comes back
    // for the next batch (one per hidden drop at level start).
    std::vector<Component*> pending = std::move(_pendingWake);
    _pendingWake = std::move(_spareWake);
    _pendingWake.clear();
    // An earlier wake in this batch may have destroyed or deactivated a later component. A
    // deactivated one is woken when its object becomes active again.
    for (Component* component : pending)
        if (component->IsAlive() && component->gameObject().activeInHierarchy()) Component::Wake(*component);
    pending.clear();
    constexpr size_t kSpareKept = 64;  // a scene's worth would stay allocated for nothing
    if (pending.capacity() <= kSpareKept && pending.capacity() > _spareWake.capacity()) _spareWake = std::move(pending);
}

template <class F>
void Engine::ForEachLiveComponent(F&& f) {
    // Collects lifelines before calling anything, because a callback may destroy components or
    // change the scenes being walked. Components that have woken are included even if their object
    // is now inactive.
    std::vector<LifelinePtr> targets;
    for (Scene* scene : _scenes->loadedScenes())
        for (auto& object : scene->objects())
            for (auto& component : object->components())
                if (component->IsAlive() && component->_awoken) targets.push_back(component->lifeline());
    for (auto& target : targets)
        if (target->object) f(*static_cast<Component*>(target->object));
}

void Engine::NotifyApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    // Flushes after the callbacks, so that what they store on pausing is written too; resuming
    // writes nothing.
    if (paused) StoreFlush::All();
}

void Engine::NotifyApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    StoreFlush::All();
}
