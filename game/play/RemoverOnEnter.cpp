/*
 * Destroys the object of an entering collider when the mask contains its layer.
 */
#include "game/play/RemoverOnEnter.h"

#include "engine/physics3d/Collider.h"

void RemoverOnEnter::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (_toBeRemoved.Contains(entering.layer())) Object::Destroy(&entering);
}
