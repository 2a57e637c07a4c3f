#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/play/CellCanvas.h"

class FluidParticle;
class SpriteRenderer;
class Texture2D;

// A picture of pixel targets, built at start from its texture: one cell per opaque pixel, held
// as data (colour, hit points, state) in the generator's local space (its transform places and
// sizes the picture) and drawn as one texture. Cells are hit through the grid: the flame's
// capsule and an explosion's circle find the cells under them by arithmetic. A killed cell
// reports once; a melted cell's drop comes from the scene's FluidPool.
//
// Cell (x, y) sits at local (c/2 + c·x, c/2 + c·y, 0), c = 1 / Resolution, with scale c. Hit
// points follow the rules of a unit's health: a change of 0 does nothing, a dead cell ignores
// every change, and the change that leaves it at or below 0 kills it.
class TargetGenerator : public Component {
public:
    void SetFluidParticleTemplate(Template<FluidParticle> fluidParticleTemplate) {
        _fluidParticleTemplate = std::move(fluidParticleTemplate);
    }
    // The pattern every cell is drawn with (tinted by the cell's colour) and where it sorts.
    void SetCellLook(std::shared_ptr<::Texture2D> cellTexture, int sortingOrder) {
        _cellTexture = std::move(cellTexture);
        _sortingOrder = sortingOrder;
    }

    virtual std::shared_ptr<::Texture2D> Texture2D() = 0;
    virtual int Resolution() const = 0;
    virtual Color FixedHeatColor() = 0;
    // The kind of cell this picture is made of.
    virtual float Hp() const = 0;
    virtual float RegenerationPerSecond() const = 0;
    virtual float RandomRotationStrength() const = 0;
    virtual float RandomScaleStrength() const = 0;

    int GridWidth() const { return _width; }
    int GridHeight() const { return _height; }
    int TargetsMade() const { return _made; }
    int TargetsAlive() const { return _alive; }
    // Made for pixel (x, y) (an opaque pixel), dead or not; false outside the grid.
    bool HasTarget(int x, int y) const { return Flags(x, y) & Made; }
    bool IsAlive(int x, int y) const { return Flags(x, y) & Alive; }
    // Waiting for the regeneration step (damaged this frame, or below its hit points and healing).
    bool HasWork(int x, int y) const { return Flags(x, y) & Working; }
    // Reached by flames and explosions; with the border-colliders mode only cells next to a
    // transparent, missing or dead one are.
    bool IsReachable(int x, int y) const { return Flags(x, y) & Reachable; }
    float CurrentHp(int x, int y) const;
    Color OriginalColor(int x, int y) const;
    // The colour the cell is drawn in now.
    Color CurrentColor(int x, int y) const;
    Color GetHeatColor() const { return _fixedHeatColor; }
    glm::vec3 CellPosition(int x, int y) const;  // world
    float CellSize() const { return _cellSize; }  // local

    // Damage is a negative change: AddHealth(x, y, -damage).
    void TakeDamage(int x, int y, float damage) { AddHealth(x, y, -damage); }
    void AddHealth(int x, int y, float hpAmount);
    // Damages every reachable live cell that the capsule a–b of `radius` (world units)
    // overlaps, once each; returns how many.
    int DamageCapsule(glm::vec2 a, glm::vec2 b, float radius, float damage);
    int DamageCircle(glm::vec2 centre, float radius, float damage) { return DamageCapsule(centre, centre, radius, damage); }

    // Melt passes of every picture since the program started.
    static int32_t spawnedParticles() { return _spawnedParticles; }

    SpriteRenderer* Renderer() const { return _renderer.get(); }
    const CellCanvas& Canvas() const { return _canvas; }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The colour a cell is drawn in at `share` = current / maximum hit points.
    virtual Color HeatColor(Color original, float share) const;
    // Whether HeatColor is the base's blend from the heat colour to the original: the flame then
    // paints it without a call per cell.
    virtual bool HeatIsBlend() const { return true; }
    virtual void OnParticleKilled(int x, int y) = 0;
    // The base keeps the border-colliders mode going: the dead cell's neighbours become reachable.
    virtual void OnTargetKilled(int x, int y);
    virtual void OnTargetsGenerated(int numberOfTargets) = 0;

    void MeltParticle(int x, int y);
    void DestroyParticle(int x, int y);
    void DisableColliderIfOnBorder(const ::Texture2D& texture2D, int x, int y);
    void EnableNeighboorParticles(int x, int y);

private:
    enum Flag : uint8_t { Made = 1, Alive = 2, Damaged = 4, Working = 8, Reachable = 16 };

    uint8_t Flags(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
        return _flags[Index(x, y)];
    }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }
    void Generate();
    void BuildRenderer();
    void ChangeHealth(size_t index, int x, int y, float hpAmount);
    void KillParticle(int x, int y);
    FluidParticle* TakeDrop(int x, int y);
    void Join(size_t index);
    bool CellHasWork(size_t index) const;
    void UpdateRegeneration();

    static inline int32_t _spawnedParticles = 0;

    Template<FluidParticle> _fluidParticleTemplate;
    std::shared_ptr<::Texture2D> _cellTexture;
    int _sortingOrder = 0;
    // Row by row, [y * width + x], as the texture: a flame's slice of the picture is a few runs
    // of neighbouring cells
    std::vector<Color> _originalColors;  // as read: no conversion on the flame's path
    std::vector<float> _currentHp;
    std::vector<uint8_t> _flags;
    std::vector<int32_t> _working;  // cells with Working set
    CellCanvas _canvas;
    Ref<SpriteRenderer> _renderer;
    Color _fixedHeatColor;
    float _hp = 1.0f;
    float _regeneration = 0.0f;
    float _cellSize = 1.0f;
    int _width = 0;
    int _height = 0;
    int _made = 0;
    int _alive = 0;
    bool _heatLook = true;
    bool _heatBlend = true;
    bool _borderOnly = false;
};
