#pragma once

// Box2D is tuned for bodies of 0.1 to 10 metres and pads every broad-phase box by 0.1 m; a big
// picture's drops are a few hundredths of a scene unit across, and at one unit to the metre
// each falling drop would be paired with a hundred neighbours. Each world hands its scene to
// Box2D `perSceneUnit` times larger (twice by default: it halves the melting scene's step; more
// slows the big drops of small pictures). A scene whose smallest bodies are smaller chooses
// more; Box2D moves a body at most 2 m a step, 2 / perSceneUnit scene units. A power of two, so
// positions go there and back exactly. Everything outside this folder speaks scene units.
struct Box2DUnits {
    static constexpr float DefaultPerSceneUnit = 2.0f;
    // Box2D moves a body at most 2 m a step: at 8, 12.5 scene units a second at 50 steps, over
    // twice what anything in the game reaches (drops sink at about 5).
    static constexpr float MaxPerSceneUnit = 8.0f;
    float perSceneUnit = DefaultPerSceneUnit;

    // The power of two (from the default up to the maximum) at which a body of `size` scene
    // units meets Box2D at least `box2DSize` metres large.
    static float ForBodiesOf(float size, float box2DSize);
};

inline float Box2DUnits::ForBodiesOf(float size, float box2DSize) {
    float k = DefaultPerSceneUnit;
    if (!(size > 0.0f) || !(box2DSize > 0.0f)) return k;
    while (k * size < box2DSize && k < MaxPerSceneUnit) k *= 2.0f;
    return k;
}
