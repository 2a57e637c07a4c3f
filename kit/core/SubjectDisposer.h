#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "kit/core/IDisposer.h"

namespace TremoGameKit::Core {

// Disposes the subscriptions handed to it when its object is destroyed, in the order added.
class SubjectDisposer final : public Component {
public:
    ~SubjectDisposer() override;

    void Add(std::shared_ptr<IDisposer> observer);
    std::size_t count() const { return _observers.size(); }

    void OnDestroy() override;

private:
    void DisposeAll();

    std::vector<std::shared_ptr<IDisposer>> _observers;
};

}  // namespace TremoGameKit::Core
