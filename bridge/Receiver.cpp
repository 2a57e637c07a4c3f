/*
 * Logs the emitter's values as text, with the subscription tied to this component's destruction;
 * without an emitter it does nothing.
 */
#include "bridge/Receiver.h"

#include <string>

#include "bridge/Emitter.h"
#include "engine/core/Debug.h"
#include "kit/core/SubjectExt.h"

void Receiver::Start() {
    if (!Emitter) return;
    auto observer = Emitter->Test.Subscribe([](const int& value) { Debug::Log(std::to_string(value)); });
    TremoGameKit::Extensions::SubjectExt::DisposeOnDestroy(observer, this);
}
