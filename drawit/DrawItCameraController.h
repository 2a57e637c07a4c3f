#pragma once

#include "drawit/DrawItGameState.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rig/VirtualCamera.h"

class VirtualCamera;

enum class DrawItCameraState : int32_t { FOLLOW = 0, TOP = 1 };

// Shows the whole board from above for the overview and the finished picture, and follows the
// character during play.
class DrawItCameraController : public Component {
public:
    static constexpr const char* FollowState = "Follow";
    static constexpr const char* TopState = "Top";

    void SetParts(Animator* cmAnimator, VirtualCamera* cmTopCamera);
    DrawItCameraState CameraState() const { return _cameraState; }
    // The top camera's height that shows a board of `worldSize` whole.
    static float TopHeight(float worldSize, float fieldOfViewDegrees);

    void Start() override;

private:
    void OnState(DrawItGameState state);
    void ShowFollow();
    void ShowTop();
    void PlaceTopCamera();

    Ref<Animator> _cmAnimator;
    Ref<VirtualCamera> _cmTopCamera;
    DrawItCameraState _cameraState = DrawItCameraState::FOLLOW;
    int _followStateId = Animator::StringToHash(FollowState);
    int _topStateId = Animator::StringToHash(TopState);
};
