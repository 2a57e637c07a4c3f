#include "engine/core/Object.h"

#include "engine/core/Engine.h"

Object::~Object() {
    if (_lifeline) _lifeline->object = nullptr;
}

const std::shared_ptr<Lifeline>& Object::lifeline() {
    if (!_lifeline) _lifeline = std::make_shared<Lifeline>(Lifeline{_destroyed ? nullptr : this});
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
