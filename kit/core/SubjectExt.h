#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "kit/core/IDisposer.h"

namespace TremoGameKit::Extensions {

class SubjectExt {
public:
    // Ties `source` to the life of the object that carries `target`; one SubjectDisposer per
    // object serves all its components.
    static void DisposeOnDestroy(std::shared_ptr<Core::IDisposer> source, Component* target);
    static void DisposeOnDestroy(std::shared_ptr<Core::IDisposer> source, Component& target) {
        DisposeOnDestroy(std::move(source), &target);
    }
};

}  // namespace TremoGameKit::Extensions
