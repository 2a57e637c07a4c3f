#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

class TargetGroup;
class Weapon;

// Frames the picture, the weapon, or follows the weapon, by game state, through the camera rig's
// animator states; hands each new weapon's framing lists to the rig's two target groups.
class CameraController : public Component {
public:
    struct Parts {
        Transform* victoryEffectSpawnPoint = nullptr;
        Animator* cameraRigAnimator = nullptr;
        TargetGroup* menuTargetGroup = nullptr;
        TargetGroup* followTargetGroup = nullptr;
    };
    void SetParts(const Parts& parts);

    static constexpr const char* FocusOnTargetState = "FocusOnTarget";
    static constexpr const char* FocusOnWeaponState = "FocusOnWeapon";
    static constexpr const char* FollowState = "Follow";

    void BindGameState(GameState state);
    void UpdateTargetGroups(const Weapon& weapon);
    // Places the victory effect at its spawn point.
    void ShowVictoryEffect();

    // Whether the next menu frames the picture; it outlives scene loads.
    static bool StartWithFocusOnTarget() { return _startWithfocusOnTarget; }
    static void SetStartWithFocusOnTarget(bool value) { _startWithfocusOnTarget = value; }

    void Start() override;
    void OnDestroy() override;

private:
    void Play(int stateId);

    Ref<Transform> _victoryEffectSpawnPoint;
    Ref<Animator> _cameraRigAnimator;
    Ref<TargetGroup> _menuTargetGroup;
    Ref<TargetGroup> _followTargetGroup;
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
    int _focusOnTargetStateId = Animator::StringToHash(FocusOnTargetState);
    int _focusOnWeaponStateId = Animator::StringToHash(FocusOnWeaponState);
    int _followStateId = Animator::StringToHash(FollowState);
    // The first menu of the program, and the first after each completed level, frames the picture.
    static inline bool _startWithfocusOnTarget = true;
};
