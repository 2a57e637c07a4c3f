#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/play/FluidGrain.h"

class FluidParticle;

// The drops of one scene's pictures, made hidden ahead of melting and reused once caught or
// lost: melting a pixel takes a drop from here (making one only when none is free), and a drop
// switched off comes back. Hidden drops have no physics body until their first showing.
class FluidPool final : public SceneSystem {
public:
    explicit FluidPool(Scene&) {}

    // Makes hidden drops until `count` are free; the first template given is the one used.
    void Prepare(const Template<FluidParticle>& fluidTemplate, int count);
    // A hidden drop at rest, or nullptr when there is no template.
    FluidParticle* Take();
    int freeDrops() const { return static_cast<int>(_free.size()); }
    int madeDrops() const { return _made; }

    // Set by the level before its pictures are built; one drop a cell when never set.
    void SetGrain(FluidGrain grain) {
        _grain = grain;
        _grain.cellsPerDrop = std::max(1, grain.cellsPerDrop);
    }
    const FluidGrain& grain() const { return _grain; }
    // The cells one drop of `object`'s scene stands for.
    static int CellsPerDropIn(const GameObject& object);

private:
    friend class FluidParticle;
    void Release(FluidParticle& drop);
    FluidParticle* Make();

    Template<FluidParticle> _template;
    std::vector<Ref<FluidParticle>> _free;
    int _made = 0;
    FluidGrain _grain;
};
