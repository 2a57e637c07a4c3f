#pragma once

#include "game/play/TargetGenerator.h"

// Calls f(x, y) for every cell a picture made, dead or alive.
template <class F>
void ForEachCell(const TargetGenerator& generator, F&& f) {
    for (int x = 0; x < generator.GridWidth(); ++x)
        for (int y = 0; y < generator.GridHeight(); ++y)
            if (generator.HasTarget(x, y)) f(x, y);
}
