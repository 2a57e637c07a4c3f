#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "bridge/NormalizedColorType.h"
#include "drawit/DrawItGameState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/anim/Rig.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "drawit/DirectionHint.h"
#include "drawit/ResourceContainer.h"
#include "drawit/Cargo.h"

class Animator;
class Cargo;
class DirectionHint;
class Floor;
class NormalizedColorData;
class ResourceContainer;
class ResourceObject;
class Rig;
class Rigidbody;
class TextMesh;

// The DrawIt character: walks under the joystick, takes voxels from the cargo area it stands in,
// carries them on its back and pays one into each unfilled tile of their colour it steps on.
class DrawItPlayer : public Component {
public:
    static constexpr const char* MOVEMENT = "Movement";
    static constexpr int StackCapacity = 50;
    static constexpr float WalkSpeed = 5.0f;  // units a second at full deflection
    static constexpr const char* StackFullText = "包装已满";

    struct Parts {
        Animator* animator = nullptr;
        Rigidbody* rigidBody = nullptr;
        Rig* rig = nullptr;
        ResourceContainer* resourcesContainer = nullptr;
        TextMesh* stackCount = nullptr;
        Template<DirectionHint> directionHintTemplate;
        Transform* hintsParent = nullptr;
    };
    void SetParts(Parts parts);

    int ResourcesCount() const;
    const ResourceContainer* Container() const { return _resourcesContainer.get(); }
    const std::vector<Ref<DirectionHint>>& Hints() const { return _hints; }
    std::string StackCountText() const;
    bool IsStackFull() const { return _isStackFull; }
    bool IsCollecting() const { return _isCollecting; }
    // Keeps the walk inside the board's border (min and max corners on the ground).
    void SetWalkArea(glm::vec2 min, glm::vec2 max);

    void StartCollect(Cargo& cargo);
    void StopCollect() { _isCollecting = false; }
    bool AddResource(ResourceObject& resource);
    void RemoveResource(Floor& floor);
    void PayFloor(Floor& floor);
    void GenerateHints();
    void RefreshHint();
    std::optional<glm::vec3> GetDrawHintTransform(const NormalizedColorData& normalizedColorData) const;
    std::optional<glm::vec3> GetCargoHintTransform(const Cargo& cargoArea) const;
    float GetXZDistance(glm::vec3 point) const;
    void UpdateStackCount();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Collect(Cargo& cargo, int loop);
    bool WouldTake(const NormalizedColorData& color) const;
    bool IsInside(const Cargo& cargo) const;
    std::vector<NormalizedColorType> CarriedColors() const;
    void RefreshDraw() const;
    DirectionHint* FirstHintOf(NormalizedColorType type) const;
    void TurnHints();
    void OnState(DrawItGameState state);

    Ref<Animator> _animator;
    Ref<Rigidbody> _rigidBody;
    Ref<Rig> _rig;
    Ref<ResourceContainer> _resourcesContainer;
    Ref<TextMesh> _stackCount;
    Template<DirectionHint> _directionHintTemplate;
    Ref<Transform> _hintsParent;
    glm::vec3 _dirSmooth{0.0f};
    bool _isCollecting = false;
    std::map<NormalizedColorType, int> _resources;
    std::map<NormalizedColorType, glm::vec3> _hintPositions;
    std::vector<Ref<DirectionHint>> _hints;
    bool _isStackFull = false;

    // Each entry into a cargo area starts a loop of its own; a loop's delayed step goes on only
    // while it is the latest loop and the character is still inside its area.
    int _collectLoop = 0;
    std::vector<Ref<Cargo>> _insideCargo;
    std::optional<std::pair<glm::vec2, glm::vec2>> _walkArea;
    int _reportedCount = 0;
};
