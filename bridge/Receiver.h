#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Emitter;

// Writes every value of its emitter's `Test` to the log.
class Receiver final : public Component {
public:
    Ref<::Emitter> Emitter;

    void Start() override;
};
