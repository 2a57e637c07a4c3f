/*
 * Both accessors forward to the incoming collider, so `collider` must be set.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/Collider2D.h"

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
Transform& Collision2D::transform() const { return collider->transform(); }
