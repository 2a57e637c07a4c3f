/*
 * Deactivates, rather than destroys, whatever fluid-tagged object hits it, so pooled drops can be
 * reused.
 */
#include "game/play/FluidDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collision2D.h"
#include "game/play/Tags.h"

void FluidDestroyer::OnCollisionEnter2D(Collision2D& collision) {
    GameObject& other = collision.gameObject();
    if (other.CompareTag(Tags::FLUID)) other.SetActive(false);
}
