/*
 * Turns a picture's non-transparent pixels into a grid of cells that can be damaged, heal and die.
 * Generate fills the colour, hp and flag arrays, which share one index, and draws the cells on
 * _canvas. Damage and healing pass through ChangeHealth, which repaints the cell, lists it in
 * _working and kills it when its hp runs out. Update goes through _working and switches itself off
 * once the list is empty; Join switches it on again. Painting is batched: an operation changes its
 * cells first and calls _canvas.Apply once at the end.
 */
#include "game/play/TargetGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/CapsuleCells.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidPool.h"
#include "game/play/TargetGrids.h"
#include "game/settings/GameSettings.h"

namespace {

// Drops made ahead of melting; more are made when a burst outruns them.
constexpr int kPreparedDrops = 512;

bool OpaqueAt(const Texture2D& texture, int x, int y) {
    // Outside the picture counts as transparent, so cells along its edge are border cells.
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return false;
    // The alpha byte itself when there is one: this runs four times for every cell.
    if (texture.format() == TextureFormat::RGBA32)
        return texture.data()[(static_cast<size_t>(y) * texture.width() + x) * 4 + 3] > 0;
    return texture.GetPixel(x, y).a > 0.0f;
}

// Halves go to the even neighbour.
int RoundToEven(float value) {
    // The clamp must precede the cast, because converting a double beyond int's range is
    // undefined; a share of 1e-12 asks for 1e12 here and gets INT_MAX.
    const double rounded = std::nearbyint(static_cast<double>(value));
    return static_cast<int>(std::clamp(rounded, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

float TargetGenerator::CurrentHp(int x, int y) const { return HasTarget(x, y) ? _currentHp[Index(x, y)] : 0.0f; }

Color TargetGenerator::OriginalColor(int x, int y) const {
    return HasTarget(x, y) ? _originalColors[Index(x, y)] : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

Color TargetGenerator::CurrentColor(int x, int y) const {
    if (!IsAlive(x, y)) return Color(0.0f, 0.0f, 0.0f, 0.0f);
    const Color original = OriginalColor(x, y);
    return _heatLook ? HeatColor(original, CurrentHp(x, y) / _hp) : original;
}

Color TargetGenerator::HeatColor(Color original, float share) const {
    // Share 1 gives the original colour and 0 the heat colour. The clamp matters because hp is not
    // capped: a killing hit can take it below 0 and a regeneration step slightly above the full
    // value.
    const float f = std::clamp(share, 0.0f, 1.0f);
    return _fixedHeatColor + (original - _fixedHeatColor) * f;
}

glm::vec3 TargetGenerator::CellPosition(int x, int y) const {
    const float c = _cellSize;
    // The cell's centre: the grid starts at the transform's origin, so with a cell size of 0.1
    // column 2 lies at local x 0.25.
    return transform().TransformPoint({c * 0.5f + c * static_cast<float>(x), c * 0.5f + c * static_cast<float>(y), 0.0f});
}

void TargetGenerator::OnEnable() {
    if (Scene* scene = gameObject().scene()) scene->System<TargetGrids>().Add(*this);
}

void TargetGenerator::OnDisable() {
    if (Scene* scene = gameObject().scene())
        if (TargetGrids* grids = scene->FindSystem<TargetGrids>()) grids->Remove(*this);
}

void TargetGenerator::Start() {
    Generate();
    // Nothing needs regenerating yet; the first changed cell turns updates back on through Join.
    if (_working.empty()) SetUpdateEnabled(false);
}

void TargetGenerator::Generate() {
    const std::shared_ptr<::Texture2D> texture = Texture2D();
    if (!texture) {
        // Without a picture the hook still runs, with a count of 0.
        OnTargetsGenerated(0);
        return;
    }
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    _cellSize = 1.0f / static_cast<float>(Resolution());
    _width = texture->width();
    _height = texture->height();
    // Hp, regeneration and the look are read once here, so cells already made do not follow later
    // changes to them.
    _hp = Hp();
    _regeneration = RegenerationPerSecond();
    _fixedHeatColor = FixedHeatColor();
    _heatLook = settings.TargetChangeColorByHeat;
    _heatBlend = HeatIsBlend();
    _borderOnly = settings.TargetParticleEnableBorderCollidersOnly;
    const size_t cells = static_cast<size_t>(_width) * _height;
    // Cells are stored row by row: with a width of 8, index 19 is x 3, y 2.
    _originalColors.assign(cells, Color(0.0f, 0.0f, 0.0f, 0.0f));
    _currentHp.assign(cells, 0.0f);
    _flags.assign(cells, 0);
    _canvas.Create(_width, _height, _cellTexture.get());
    // Straight from the texture's rows when it holds RGBA bytes (an Alpha8 texture is read
    // through its own conversion).
    std::vector<uint8_t> converted;
    const uint8_t* rgba = texture->data().data();
    if (texture->format() != TextureFormat::RGBA32) {
        for (const Color32& c : texture->GetPixels32()) converted.insert(converted.end(), {c.r, c.g, c.b, c.a});
        rgba = converted.data();
    }
    int count = 0;
    for (size_t i = 0; i < cells; ++i) {
        const uint8_t* p = rgba + i * 4;
        // Any alpha above 0 makes a cell, the same test as OpaqueAt. Skipped pixels keep flags of
        // 0 and so are never hit.
        if (p[3] == 0) continue;
        // As Color reads a Color32, without a call per cell.
        _originalColors[i] = Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
        _currentHp[i] = _hp;
        // Cells start out reachable; the border pass below takes that away from the inner ones if
        // it is enabled.
        _flags[i] = Made | Alive | Reachable;
        ++count;
    }
    if (_canvas.plain()) _canvas.CopyPixels(rgba);
    else
        for (size_t i = 0; i < cells; ++i)
            if (_flags[i] & Made) _canvas.Paint(static_cast<int>(i % _width), static_cast<int>(i / _width), _originalColors[i]);
    if (_borderOnly)
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
                if (HasTarget(x, y)) DisableColliderIfOnBorder(*texture, x, y);
    // A cell is drawn on the grid, untilted and unscaled; its six draws of noise (tilt and size)
    // are still taken from the shared generator, so that seeded runs keep their sequence.
    Random::Generator().discard(6ull * static_cast<unsigned long long>(count));
    _made = _alive = count;
    _canvas.Apply();
    BuildRenderer();
    if (count > 0 && _fluidParticleTemplate)
        if (Scene* scene = gameObject().scene()) {
            FluidPool& pool = scene->System<FluidPool>();
            // Rounds up, so a last incomplete group still gets its drop: 9 cells at 4 per drop
            // need (9 + 3) / 4 = 3.
            const int drops = (count + pool.grain().cellsPerDrop - 1) / pool.grain().cellsPerDrop;
            pool.Prepare(_fluidParticleTemplate, std::min(drops, kPreparedDrops));
        }
    OnTargetsGenerated(count);
}

void TargetGenerator::BuildRenderer() {
    GameObject* cells = GameObject::Create("PictureCells", &transform());
    cells->SetLayer(gameObject().layer());
    // The sprite's scale makes one cell's texels span exactly one cell: 4 texels at a cell size of
    // 0.1 give 40 texels per unit. Its pivot at the bottom-left corner matches the origin
    // CellPosition counts from.
    const int k = _canvas.texelsPerCell();
    const auto& texture = _canvas.texture();
    auto sprite = Sprite::Create(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                 {0.0f, 0.0f}, static_cast<float>(k) / _cellSize);
    auto* renderer = cells->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->sortingOrder = _sortingOrder;
    _renderer = renderer;
}

// A negative amount does damage. Unlike DamageCapsule, this does not ask whether the cell is
// reachable.
void TargetGenerator::AddHealth(int x, int y, float hpAmount) {
    if (!HasTarget(x, y)) return;
    ChangeHealth(Index(x, y), x, y, hpAmount);
    _canvas.Apply();
}

// Inline: the flame runs it for every cell under its capsule.
inline void TargetGenerator::ChangeHealth(size_t index, int x, int y, float hpAmount) {
    float& hp = _currentHp[index];
    // A cell at 0 hp stays dead: healing cannot revive it, and further damage cannot kill it a
    // second time.
    if (hpAmount == 0.0f || hp <= 0.0f) return;
    hp += hpAmount;
    if (_heatLook) {
        _flags[index] |= Damaged;
        if (_heatBlend) _canvas.PaintBlend(x, y, _fixedHeatColor, _originalColors[index], hp / _hp);
        else _canvas.Paint(x, y, HeatColor(_originalColors[index], hp / _hp));
    }
    // Joined even if this change kills it; the next UpdateRegeneration finds no work left and
    // drops it from the list.
    Join(index);
    if (hp <= 0.0f) KillParticle(x, y);
}

void TargetGenerator::Join(size_t index) {
    // The Working flag mirrors membership of _working, so an index is never listed twice.
    if (_flags[index] & Working) return;
    _flags[index] |= Working;
    if (_working.empty()) SetUpdateEnabled(true);
    _working.push_back(static_cast<int32_t>(index));
}

bool TargetGenerator::CellHasWork(size_t index) const {
    const uint8_t flags = _flags[index];
    if (!(flags & Alive) || _currentHp[index] <= 0.0f) return false;
    // A damaged cell needs one more pass to lose its mark; a cell below full hp stays listed as
    // long as regeneration is on.
    return (flags & Damaged) || (_regeneration > 0.0f && _hp > _currentHp[index]);
}

void TargetGenerator::KillParticle(int x, int y) {
    // The flag and the count change before the hooks run, so the hooks already see the cell as
    // dead.
    _flags[Index(x, y)] &= static_cast<uint8_t>(~Alive);
    --_alive;
    OnParticleKilled(x, y);
    OnTargetKilled(x, y);
}

int TargetGenerator::DamageCapsule(glm::vec2 a, glm::vec2 b, float radius, float damage) {
    if (_made == 0) return 0;
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const float toGrid = 1.0f / _cellSize;
    // Both ends are brought into grid units, where a cell is 1 wide: at a cell size of 0.1, local
    // x 0.25 becomes 2.5, the middle of column 2.
    const glm::vec2 ga = glm::vec2(toLocal * glm::vec4(a, 0.0f, 1.0f)) * toGrid;
    const glm::vec2 gb = glm::vec2(toLocal * glm::vec4(b, 0.0f, 1.0f)) * toGrid;
    // The radius takes its scale from the x axis alone, so the result is exact for a uniformly
    // scaled grid. At world scale 2 and cell size 0.1, a radius of 0.4 covers 2 cells.
    const float gr = radius * glm::length(glm::vec3(toLocal[0])) * toGrid;
    int hits = 0;
    CapsuleCells::ForEachRow(ga, gb, gr, _width, _height, [&](int y, int firstX, int lastX) {
        for (int x = firstX; x <= lastX; ++x) {
            const size_t i = Index(x, y);
            // Flags are read as the loop goes. With border-only on, killing a cell opens its
            // neighbours, and those visited later can be hit in the same call.
            if ((_flags[i] & (Alive | Reachable)) != (Alive | Reachable)) continue;
            ChangeHealth(i, x, y, -damage);
            ++hits;
        }
    });
    _canvas.Apply();
    return hits;
}

void TargetGenerator::Update() {
    UpdateRegeneration();
    _canvas.Apply();
    if (_working.empty()) SetUpdateEnabled(false);
}

void TargetGenerator::UpdateRegeneration() {
    const float step = _regeneration * Time::deltaTime();
    for (size_t j = 0; j < _working.size();) {
        const size_t i = static_cast<size_t>(_working[j]);
        // In the heat look a cell changed since the last pass just loses its Damaged mark here;
        // its regeneration waits for a later pass.
        if (_flags[i] & Damaged) _flags[i] &= static_cast<uint8_t>(~Damaged);
        else if (_regeneration > 0.0f && _hp > _currentHp[i])
            ChangeHealth(i, static_cast<int>(i % _width), static_cast<int>(i / _width), step);
        // ChangeHealth cannot grow _working during this loop, because the cell in hand still
        // carries Working and Join returns at once.
        if (CellHasWork(i)) {
            ++j;
            continue;
        }
        _flags[i] &= static_cast<uint8_t>(~Working);
        // The last entry takes the freed place, and j stays put so that this entry is handled
        // next.
        _working[j] = _working.back();
        _working.pop_back();
    }
}

void TargetGenerator::MeltParticle(int x, int y) {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const float fluidByTarget = settings.FluidByTarget;
    // Above 1 the share means more passes, below 1 rarer drops: 3 gives three passes for a cell,
    // while 0.25 gives one pass and a drop on each fourth. With 2 cells per drop as well, that
    // becomes each eighth.
    const int passes = fluidByTarget >= 1.0f ? RoundToEven(fluidByTarget) : 1;
    // A share of 0 or less would make every drop infinitely rare: show each one instead.
    const int share = fluidByTarget > 0.0f && fluidByTarget < 1.0f ? std::max(1, RoundToEven(1.0f / fluidByTarget)) : 1;
    // A picture finer than its fluid shows one drop for that many cells, too.
    const int64_t spacing = static_cast<int64_t>(share) * FluidPool::CellsPerDropIn(gameObject());
    const glm::vec3 at = CellPosition(x, y);
    FluidParticle* drop = nullptr;
    for (int pass = 0; pass < passes; ++pass) {
        // The offsets are drawn on every pass, shown or not, so the random sequence does not
        // depend on which cells yield a drop.
        const float offsetX = Random::Range(0.0f, settings.FluidSpawnMaxRandomOffset);
        const float offsetY = Random::Range(0.0f, settings.FluidSpawnMaxRandomOffset);
        // _spawnedParticles runs on from cell to cell, which spreads the drops over the whole
        // melt.
        if (_spawnedParticles % spacing == 0) {
            // One drop a cell: further passes move it again.
            if (!drop) drop = TakeDrop(x, y);
            if (drop) {
                // Placed before it is switched on, so the drop does not become active at its
                // previous position.
                drop->transform().SetPosition(at + glm::vec3(offsetX, offsetY, 0.0f));
                drop->gameObject().SetActive(true);
            }
        }
        ++_spawnedParticles;
    }
    // The cell leaves the picture even when it yielded no drop.
    DestroyParticle(x, y);
}

// Returns null without a scene, a template or a drop from the pool.
FluidParticle* TargetGenerator::TakeDrop(int x, int y) {
    Scene* scene = gameObject().scene();
    if (!scene || !_fluidParticleTemplate) return nullptr;
    FluidPool& pool = scene->System<FluidPool>();
    pool.Prepare(_fluidParticleTemplate, 0);
    FluidParticle* drop = pool.Take();
    if (drop) drop->Setup(OriginalColor(x, y), Color::white());
    return drop;
}

void TargetGenerator::DestroyParticle(int x, int y) { _canvas.Clear(x, y); }

// Only a cell that borders a transparent or missing pixel can be reached first; the rest wait
// for a neighbour to die.
void TargetGenerator::DisableColliderIfOnBorder(const ::Texture2D& texture2D, int x, int y) {
    // Four sides are tested, not the diagonals: in a solid 3 by 3 picture just the centre is
    // inner.
    const bool inner = OpaqueAt(texture2D, x, y - 1) && OpaqueAt(texture2D, x, y + 1) &&
                       OpaqueAt(texture2D, x - 1, y) && OpaqueAt(texture2D, x + 1, y);
    uint8_t& flags = _flags[Index(x, y)];
    flags = inner ? static_cast<uint8_t>(flags & ~Reachable) : static_cast<uint8_t>(flags | Reachable);
}

void TargetGenerator::EnableNeighboorParticles(int x, int y) {
    // Diagonal neighbours open too, so losing a corner of that 3 by 3 picture is enough to expose
    // its centre.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (IsAlive(x + dx, y + dy)) _flags[Index(x + dx, y + dy)] |= Reachable;
}

void TargetGenerator::OnTargetKilled(int x, int y) {
    // Without border-only, cells have been reachable since Generate and nothing needs opening.
    if (_borderOnly) EnableNeighboorParticles(x, y);
}
