/*
 * Connects a child button's click to an animation on the parent object; with either piece absent
 * it logs an error and connects nothing.
 */
#include "bridge/EnvironmentButtons.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/SpriteButton.h"

void EnvironmentButtons::Start() {
    auto* animator = gameObject().GetComponent<Animator>();
    Transform* child = transform().Find("Button");
    auto* button = child ? child->gameObject().GetComponent<SpriteButton>() : nullptr;
    if (!animator || !button) {
        Debug::LogError("EnvironmentButtons - needs an Animator and a child \"Button\" with a SpriteButton");
        return;
    }
    Ref<Animator> player = animator;
    // The state name is copied here, so changing `animationState` after Start has no effect.
    button->onClick().Add([player, state = animationState] {
        if (player) player->Play(state, 0.0f);
    });
}
