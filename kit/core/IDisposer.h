#pragma once

namespace TremoGameKit::Core {

// Something that ends when disposed: a subscription.
class IDisposer {
public:
    virtual ~IDisposer() = default;
    virtual void Dispose() = 0;
};

}  // namespace TremoGameKit::Core
