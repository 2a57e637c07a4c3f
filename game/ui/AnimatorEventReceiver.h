#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Forwards the events an animation clip raises by name to whoever listens here.
class AnimatorEventReceiver : public Component {
public:
    Event<const AnimationEvent&> OnAnimationEventReceived;

    void AnimationEventReceived(const AnimationEvent& animationEvent) { OnAnimationEventReceived.Invoke(animationEvent); }
};
