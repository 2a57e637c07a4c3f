#include "kit/core/SubjectExt.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "kit/core/SubjectDisposer.h"

namespace TremoGameKit::Extensions {

void SubjectExt::DisposeOnDestroy(std::shared_ptr<Core::IDisposer> source, Component* target) {
    if (!source) return;
    // A dead owner would never dispose it: end the subscription now rather than leak it.
    if (!Object::IsAlive(target) || !target->gameObject().IsAlive()) {
        Debug::LogWarning("DisposeOnDestroy: the target is missing or destroyed; the subscription is disposed now");
        source->Dispose();
        return;
    }
    GameObject& owner = target->gameObject();
    auto* disposer = owner.GetComponent<Core::SubjectDisposer>();
    if (!disposer) disposer = owner.AddComponent<Core::SubjectDisposer>();
    disposer->Add(std::move(source));
}

}  // namespace TremoGameKit::Extensions

