/*
 * Destruction requests skip null and already destroyed objects, and both marking and deletion
 * clear the lifeline that handles look through.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

Object::~Object() {
    if (_lifeline) _lifeline->object = nullptr;
}

const LifelinePtr& Object::lifeline() {
    if (!_lifeline) {
        _lifeline = LifelinePtr(new Lifeline);
        // A handle first made after destruction starts out empty, even though the object's memory
        // still exists.
        _lifeline->object = _destroyed ? nullptr : this;
    }
    return _lifeline;
}

void Object::MarkDestroyed() {
    _destroyed = true;
    if (_lifeline) _lifeline->object = nullptr;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    Engine::Get().QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    object->DestroyNow();
}
