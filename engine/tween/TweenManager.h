#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

// Runs every tween once a frame, with the routines (after Update, before LateUpdate), in the
// order they were made. It owns the tweens; handles only point at them. A tween made during
// the walk runs from the next frame; a killed one is freed once the walk is over.
//
// Added to the engine on first use. A tween first made from inside another EngineSystem's
// phase adds a system while the engine walks its systems: register the manager at start-up
// (`engine.AddSystem<TweenManager>()`) to be safe.
class TweenManager final : public EngineSystem {
public:
    // The running engine's manager, added on first use; nullptr, with an error line, when no
    // engine runs.
    static TweenManager* Instance();
    // The running engine's manager if it has one; never adds it.
    static TweenManager* Find();

    void AfterUpdate() override;

    std::shared_ptr<TweenLink> Add(std::unique_ptr<TweenCore> tween);
    // Hands a tween over to a sequence.
    std::unique_ptr<TweenCore> Release(TweenCore* tween);

    // Calls `f` on every live top-level tween; returns how many it was called on.
    template <class F>
    int ForEach(F&& f) {
        int count = 0;
        const size_t size = _tweens.size();
        for (size_t i = 0; i < size && i < _tweens.size(); ++i) {
            TweenCore* tween = _tweens[i].get();
            if (!tween || !tween->IsActive()) continue;
            f(*tween);
            ++count;
        }
        return count;
    }
    int activeCount() const;

private:
    void Sweep();

    std::vector<std::unique_ptr<TweenCore>> _tweens;
    int _walking = 0;
};
