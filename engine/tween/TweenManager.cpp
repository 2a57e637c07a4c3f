/*
 * Owns the top-level tweens in one list and steps them in order once per update. Callbacks can
 * make, release or kill tweens, so during the walk the list may grow or gain empty slots but never
 * shrinks; Sweep removes the killed tweens and the holes afterwards. Instance creates the manager
 * when needed, while Find only looks it up.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

TweenManager* TweenManager::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Instance() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("Tween made while no Engine runs; nothing will be animated");
        return nullptr;
    }
    if (auto* manager = engine->GetSystem<TweenManager>()) return manager;
    return &engine->AddSystem<TweenManager>();
}

std::shared_ptr<TweenLink> TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    // Taken before the move, which leaves `tween` empty.
    auto link = tween->link();
    _tweens.push_back(std::move(tween));
    return link;
}

std::unique_ptr<TweenCore> TweenManager::Release(TweenCore* tween) {
    auto it = std::find_if(_tweens.begin(), _tweens.end(), [tween](auto& t) { return t.get() == tween; });
    if (it == _tweens.end()) return nullptr;
    auto released = std::move(*it);  // leaves a hole; the sweep squeezes it out
    return released;
}

void TweenManager::AfterUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    ++_walking;
    const size_t size = _tweens.size();
    // Indexing rather than iterators, because a callback that makes a tween can reallocate
    // _tweens.
    for (size_t i = 0; i < size; ++i)
        if (TweenCore* tween = _tweens[i].get()) tween->Tick(scaled, unscaled);
    --_walking;
    Sweep();
}

void TweenManager::Sweep() {
    if (_walking > 0) return;
    // Freeing a tween runs its callbacks' destructors, which may kill or make tweens: move the
    // dead out first.
    std::vector<std::unique_ptr<TweenCore>> dead;
    auto alive = std::stable_partition(_tweens.begin(), _tweens.end(),
                                       [](auto& t) { return t && t->IsActive(); });
    for (auto it = alive; it != _tweens.end(); ++it)
        if (*it) dead.push_back(std::move(*it));
    // The list is whole again before `dead` goes out of scope, so those destructors may add tweens
    // to it.
    _tweens.erase(alive, _tweens.end());
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](auto& t) { return t && t->IsActive(); }));
}
