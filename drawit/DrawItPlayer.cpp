/*
 * Moves the character on each physics step, turns trigger contacts into collecting and paying, and
 * aims the hint arrows every frame. Entering a cargo area starts a Collect chain that reschedules
 * itself, while touching a floor tile goes to PayFloor. AddResource and RemoveResource keep the
 * container and the tallies in _resources in step, and both finish in UpdateStackCount, which sets
 * the full flag that Collect tests. SetParts has to come before Start, which already writes the
 * label and subscribes to the game state that triggers GenerateHints.
 */
#include "drawit/DrawItPlayer.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/NormalizedColorData.h"
#include "drawit/Cargo.h"
#include "drawit/DirectionHint.h"
#include "drawit/DrawItDependencies.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/Floor.h"
#include "drawit/ResourceContainer.h"
#include "drawit/ResourceObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/device/GameSounds.h"
#include "game/device/HapticManager.h"
#include "game/play/Tags.h"
#include "kit/core/SubjectExt.h"

namespace {

// The rotation whose forward (+z) runs along `direction`.
glm::quat LookRotation(glm::vec3 direction) {
    // A zero vector cannot be normalised, so both callers test the squared length before calling.
    const glm::vec3 forward = glm::normalize(direction);
    // With a nearly vertical forward, the y axis would be almost parallel to it and give no usable
    // sideways axis, so z serves as up instead.
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);
}

// Linear interpolation of rotations the short way round, renormalised.
glm::quat Lerp(glm::quat from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negation are the same rotation. A negative dot product means the two
    // lie on opposite sides, and blending them unflipped would turn the long way.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

NormalizedColorType TypeOf(const NormalizedColorData& color) { return color.GetNormalizedColorType(); }

}  // namespace

void DrawItPlayer::SetParts(Parts parts) {
    _animator = parts.animator;
    _rigidBody = parts.rigidBody;
    _rig = parts.rig;
    _resourcesContainer = parts.resourcesContainer;
    _stackCount = parts.stackCount;
    _directionHintTemplate = std::move(parts.directionHintTemplate);
    _hintsParent = parts.hintsParent;
}

// The second component of each corner is a world z, not a height. Neither component of min may
// exceed that of max, because std::clamp requires ordered bounds.
void DrawItPlayer::SetWalkArea(glm::vec2 min, glm::vec2 max) { _walkArea = {min, max}; }

int DrawItPlayer::ResourcesCount() const { return _resourcesContainer ? _resourcesContainer->Count() : 0; }

std::string DrawItPlayer::StackCountText() const { return _stackCount ? _stackCount->text : std::string(); }

void DrawItPlayer::Start() {
    UpdateStackCount();
    DrawItGameManager* game = DrawItDependencies::GameManager();
    if (!game) return;
    Ref<DrawItPlayer> self(this);
    // The callback tests its Ref first, so a state change that arrives after the component is gone
    // does nothing.
    auto observer = game->State().Subscribe([self](const DrawItGameState& state) {
        if (self) self->OnState(state);
    });
    TremoGameKit::Extensions::SubjectExt::DisposeOnDestroy(observer, this);
}

void DrawItPlayer::OnState(DrawItGameState state) {
    if (!_stackCount) return;
    // Hints wait for this state because GenerateHints reads the level's colours. The label stays
    // hidden here and appears only in the Game state.
    if (state == DrawItGameState::LevelStarted) {
        _stackCount->gameObject().SetActive(false);
        GenerateHints();
        return;
    }
    _stackCount->gameObject().SetActive(state == DrawItGameState::Game);
}

// ---- walking ----

void DrawItPlayer::FixedUpdate() {
    const DrawItGameManager* game = DrawItDependencies::GameManager();
    // Outside play only the animation is zeroed; _dirSmooth keeps its value, and the next step in
    // play blends on from it.
    if (!game || !game->IsInGame() || !_rigidBody) {
        if (_animator) _animator->SetFloat(MOVEMENT, 0.0f);
        return;
    }
    const Joystick* joystick = DrawItDependencies::Joystick();
    const glm::vec2 stick = joystick ? joystick->Direction() : glm::vec2(0.0f);
    const glm::vec3 d{stick.x, 0.0f, stick.y};
    const float step = Time::fixedDeltaTime();
    // Closes a fraction of the gap to the stick on each step. With a 0.02 s step that is 0.14 of
    // it, so the walk builds up and coasts to a stop instead of jumping.
    _dirSmooth = glm::mix(_dirSmooth, d, std::clamp(step * 7.0f, 0.0f, 1.0f));
    if (glm::dot(_dirSmooth, _dirSmooth) >= 1e-10f) {
        glm::vec3 next = _rigidBody->position() + _dirSmooth * WalkSpeed * step;
        // Only x and z are clamped, so the height stays whatever the body has.
        if (_walkArea) {
            next.x = std::clamp(next.x, _walkArea->first.x, _walkArea->second.x);
            next.z = std::clamp(next.z, _walkArea->first.y, _walkArea->second.y);
        }
        _rigidBody->MovePosition(next);
    }
    if (_animator) _animator->SetFloat(MOVEMENT, glm::length(_dirSmooth));
    // After the stick is released the body may still coast, but it keeps its facing, since a zero
    // direction has no rotation.
    if (glm::dot(d, d) < 1e-10f) return;
    // PlayerSpeed governs turning, while walking uses WalkSpeed. The product is a fraction of the
    // remaining turn, not an angle: a setting of 10 with a 0.02 s step turns 0.2 of the way, and
    // Lerp caps it at 1.
    const float turn = DrawItDependencies::GameSettings().PlayerSpeed * step;
    _rigidBody->MoveRotation(Lerp(_rigidBody->rotation(), LookRotation(d), turn));
}

// ---- triggers ----

void DrawItPlayer::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(Tags::CARGO)) {
        Cargo* cargo = other.GetComponentInParent<Cargo>();
        if (!cargo) return;
        // Recorded before StartCollect, because the delayed step of Collect goes on only if
        // IsInside finds the area here.
        _insideCargo.emplace_back(cargo);
        if (!_isCollecting) StartCollect(*cargo);
    } else if (other.CompareTag(Tags::FLOOR)) {
        if (Floor* floor = other.GetComponentInParent<Floor>()) PayFloor(*floor);
    }
}

void DrawItPlayer::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(Tags::CARGO)) return;
    // A Collect step still waiting on its delay finds this flag cleared and ends the chain.
    _isCollecting = false;
    const Cargo* cargo = other.GetComponentInParent<Cargo>();
    // Drops every entry for this area, and also any Ref whose cargo no longer exists.
    std::erase_if(_insideCargo, [cargo](const Ref<Cargo>& inside) { return !inside || inside.get() == cargo; });
}

bool DrawItPlayer::IsInside(const Cargo& cargo) const {
    return std::any_of(_insideCargo.begin(), _insideCargo.end(), [&](const Ref<Cargo>& inside) { return inside.get() == &cargo; });
}

// ---- collecting ----

void DrawItPlayer::StartCollect(Cargo& cargo) { Collect(cargo, ++_collectLoop); }

// Takes one voxel at once and schedules the next call with the same loop number. If the character
// leaves and re-enters within the delay, loop 1 still has a step pending when StartCollect raises
// _collectLoop to 2; that step sees 1 against 2 and stops, so two chains never feed the stack
// together.
void DrawItPlayer::Collect(Cargo& cargo, int loop) {
    if (_isStackFull) return;
    // The returns below schedule nothing and leave this flag set, so it means that collecting was
    // begun, not that a step is pending.
    _isCollecting = true;
    // A voxel the stack would refuse stays in its area: taken, it would be lost.
    if (!cargo.GetNormalizedColorData() || !WouldTake(*cargo.GetNormalizedColorData())) return;
    ResourceObject* voxel = cargo.GetResource();
    if (!voxel) return;
    if (AddResource(*voxel)) GameSounds::Play(GameSounds::VoxelTake);
    Ref<DrawItPlayer> self(this);
    Ref<Cargo> area(&cargo);
    // The delay can outlast the player or the area, so both are held as Refs and tested before
    // use.
    Tweens::DelayedCall(
        DrawItDependencies::GameSettings().ResourcesCollectDelay,
        [self, area, loop] {
            if (self && area && self->_isCollecting && self->_collectLoop == loop && self->IsInside(*area))
                self->Collect(*area, loop);
        },
        false)
        .SetLink(this);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySeedCollect();
}

bool DrawItPlayer::WouldTake(const NormalizedColorData& color) const {
    if (ResourcesCount() >= StackCapacity) return false;
    // In single colour mode an empty stack takes any colour, and after that only a colour the
    // container already holds. The count is 0 without a container, so the pointer is not reached
    // when it is null.
    return !(DrawItDependencies::GameSettings().SingleColorMode && ResourcesCount() > 0 &&
             !_resourcesContainer->ContainsResourceWithColor(color));
}

bool DrawItPlayer::AddResource(ResourceObject& resource) {
    if (!_resourcesContainer || !resource.GetNormalizedColorData()) return false;
    // Checked here as well as in Collect, since other callers can reach this method directly and
    // the capacity must hold for them too.
    if (!WouldTake(*resource.GetNormalizedColorData())) return false;
    _resourcesContainer->AddResource(resource, true);
    const NormalizedColorType type = TypeOf(*resource.GetNormalizedColorData());
    const bool newColor = !_resources.contains(type);
    ++_resources[type];
    // The drawing depends on which colours are carried, not on how many voxels, so a further voxel
    // of a known colour only raises its tally.
    if (newColor) RefreshDraw();
    UpdateStackCount();
    return true;
}

// ---- paying ----

void DrawItPlayer::PayFloor(Floor& floor) {
    // Everything below changes state without a way back, so the transaction is validated before
    // the first step.
    if (!_resourcesContainer || !floor.IsValidTransaction(*_resourcesContainer)) return;
    const NormalizedColorType type = TypeOf(*floor.GetNormalizedColorData());
    RemoveResource(floor);
    floor.ActivateVoxel(true);
    Report::Write("tile", {{"id", floor.Id()}, {"color", NormalizedColorTypeName(type)}});
    // One voxel paid costs exactly one unit of the stored colour, so this must stay paired with
    // the single RemoveResource above.
    DrawItBridgeCacheManager::DecreaseColorQuantity(type, 1);
    GameSounds::Play(GameSounds::VoxelPay);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayTerraform();
    // Comes last, once the tile is activated and the colour deducted, so the finish check runs on
    // the completed payment.
    if (DrawItLevelManager* levelManager = DrawItDependencies::LevelManager()) levelManager->CheckFinish();
}

void DrawItPlayer::RemoveResource(Floor& floor) {
    const NormalizedColorData& color = *floor.GetNormalizedColorData();
    _resourcesContainer->RemoveResource(color, floor.transform().position(), glm::vec3(1.0f));
    const auto carried = _resources.find(TypeOf(color));
    if (carried != _resources.end()) {
        // A tally never rests at zero: going from 2 to 1 only lowers it, while going from 1 erases
        // the key. CarriedColors and RefreshHint treat each key as a carried colour, so a leftover
        // zero would keep its hint alive.
        if (carried->second - 1 <= 0) {
            _resources.erase(carried);
            RefreshDraw();
        } else {
            --carried->second;
        }
    }
    UpdateStackCount();
}

std::vector<NormalizedColorType> DrawItPlayer::CarriedColors() const {
    std::vector<NormalizedColorType> types;
    for (const auto& [type, count] : _resources) types.push_back(type);
    return types;
}

void DrawItPlayer::RefreshDraw() const {
    if (DrawItGameManager* game = DrawItDependencies::GameManager()) game->RefreshDraw(CarriedColors());
}

void DrawItPlayer::UpdateStackCount() {
    const int count = ResourcesCount();
    // Derived afresh from the container each time, so it must be called after every change to the
    // stack. At 49 voxels the label reads "49/50"; at 50 it switches to the full text.
    _isStackFull = count >= StackCapacity;
    if (_stackCount) _stackCount->text = _isStackFull ? StackFullText : fmt::format("{0}/{1}", count, StackCapacity);
    if (_rig) _rig->SetWeight(count > 0 ? 1.0f : 0.0f);
    // _reportedCount starts at 0, so the first call with an empty stack reports nothing, and later
    // calls report only a changed count.
    if (count != _reportedCount) Report::Write("stack", {{"count", count}});
    _reportedCount = count;
}

// ---- hints ----

void DrawItPlayer::GenerateHints() {
    const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    // The hints are built once; a later LevelStarted keeps the existing ones.
    if (!levelManager || !_hints.empty()) return;
    for (const auto& [color, count] : levelManager->Colors()) {
        DirectionHint* hint = Instantiate(_directionHintTemplate, _hintsParent.get());
        if (!hint) return;
        hint->transform().SetLocalPosition(glm::vec3(0.0f));
        hint->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        hint->SetColorInfo(color);
        hint->gameObject().SetActive(false);
        _hints.emplace_back(hint);
        // The bob moves the child in the hint's local space, so it follows whichever way TurnHints
        // rotates the parent and does not disturb that rotation.
        if (hint->transform().childCount() > 0)
            Tweens::LocalMove(*hint->transform().GetChild(0), {0.0f, 0.0f, 0.5f}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
}

void DrawItPlayer::Update() {
    // Must precede TurnHints, which reads the targets rebuilt here.
    RefreshHint();
    TurnHints();
}

DirectionHint* DrawItPlayer::FirstHintOf(NormalizedColorType type) const {
    for (const Ref<DirectionHint>& hint : _hints)
        if (hint && hint->GetNormalizedColorData() && TypeOf(*hint->GetNormalizedColorData()) == type) return hint.get();
    return nullptr;
}

void DrawItPlayer::RefreshHint() {
    // Rebuilt from nothing every frame, so a target that was filled, emptied or reached drops out
    // by itself.
    _hintPositions.clear();
    if (_hints.empty()) return;
    const DrawItGameSettings& settings = DrawItDependencies::GameSettings();
    const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    // With voxels on board, each carried colour gets an arrow to its nearest locked tile. With
    // none, a single arrow leads to the nearest stocked cargo area.
    if (ResourcesCount() > 0) {
        for (const auto& [type, count] : _resources) {
            DirectionHint* hint = FirstHintOf(type);
            if (!hint) continue;
            const auto target = GetDrawHintTransform(*hint->GetNormalizedColorData());
            if (target && GetXZDistance(*target) > settings.HintColorHideDistance) _hintPositions[type] = *target;
        }
    } else if (levelManager) {
        const Cargo* chosen = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const Cargo* area : levelManager->CargoAreas()) {
            const auto position = GetCargoHintTransform(*area);
            if (!position) continue;
            const float distance = GetXZDistance(*position);
            // The strict comparison keeps the earlier area when two are equally far.
            if (!chosen || distance < best) chosen = area, best = distance;
        }
        if (chosen && best > settings.HintCargoHideDistance)
            _hintPositions[TypeOf(*chosen->GetNormalizedColorData())] = chosen->transform().position();
    }
    // Shown and hidden only on a change: toggling every frame would churn the draw lists.
    for (const Ref<DirectionHint>& hint : _hints) {
        if (!hint) continue;
        // If several hints share a colour, only the first is shown, the same one that TurnHints
        // rotates.
        const bool show = _hintPositions.contains(TypeOf(*hint->GetNormalizedColorData())) &&
                          FirstHintOf(TypeOf(*hint->GetNormalizedColorData())) == hint.get();
        if (hint->gameObject().activeSelf() != show) hint->gameObject().SetActive(show);
    }
}

void DrawItPlayer::TurnHints() {
    const float turn = DrawItDependencies::GameSettings().HintRotationSpeed * Time::deltaTime();
    for (const auto& [type, target] : _hintPositions) {
        DirectionHint* hint = FirstHintOf(type);
        if (!hint) continue;
        glm::vec3 along = target - hint->transform().position();
        along.y = 0.0f;  // the arrows lie flat on the ground
        // A target directly above or below leaves no flat direction, so the arrow keeps its
        // rotation.
        if (glm::dot(along, along) < 1e-8f) continue;
        hint->transform().SetRotation(Lerp(hint->transform().rotation(), LookRotation(along), turn));
    }
}

// Finds the nearest locked tile of the colour, or nothing once all of them are unlocked.
std::optional<glm::vec3> DrawItPlayer::GetDrawHintTransform(const NormalizedColorData& normalizedColorData) const {
    const DrawItLevelManager* levelManager = DrawItDependencies::LevelManager();
    if (!levelManager) return std::nullopt;
    const Floor* kept = nullptr;
    float best = 0.0f;
    for (const Floor* floor : levelManager->Floors()) {
        if (floor->IsUnlocked() || TypeOf(*floor->GetNormalizedColorData()) != TypeOf(normalizedColorData)) continue;
        const float distance = GetXZDistance(floor->transform().position());
        if (!kept || distance < best) kept = floor, best = distance;
    }
    return kept ? std::optional<glm::vec3>(kept->transform().position()) : std::nullopt;
}

std::optional<glm::vec3> DrawItPlayer::GetCargoHintTransform(const Cargo& cargoArea) const {
    return cargoArea.HasResources() ? std::optional<glm::vec3>(cargoArea.transform().position()) : std::nullopt;
}

float DrawItPlayer::GetXZDistance(glm::vec3 point) const {
    const glm::vec3 here = transform().position();
    // This is the sum of both offsets, not the straight line: 3 along x and 4 along z give 7, not
    // 5. The hide distances in the settings are compared with this measure.
    return std::abs(here.x - point.x) + std::abs(here.z - point.z);
}
