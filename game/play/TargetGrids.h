#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"

class TargetGenerator;

// The pictures of one scene that can be hit, so that flames and explosions reach their cells
// without a search.
class TargetGrids final : public SceneSystem {
public:
    explicit TargetGrids(Scene&) {}
    const std::vector<TargetGenerator*>& generators() const { return _generators; }
    void Add(TargetGenerator& generator) {
        if (std::find(_generators.begin(), _generators.end(), &generator) == _generators.end())
            _generators.push_back(&generator);
    }
    void Remove(TargetGenerator& generator) { std::erase(_generators, &generator); }

private:
    std::vector<TargetGenerator*> _generators;
};
