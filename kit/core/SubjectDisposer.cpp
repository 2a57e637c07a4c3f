#include "kit/core/SubjectDisposer.h"

#include "engine/core/Debug.h"

namespace TremoGameKit::Core {

// Also on release: a disposer that never woke (its object was inactive) gets no OnDestroy, and a
// subscription left behind would call into freed memory.
SubjectDisposer::~SubjectDisposer() { DisposeAll(); }

void SubjectDisposer::Add(std::shared_ptr<IDisposer> observer) {
    if (!observer) {
        Debug::LogWarning("SubjectDisposer: Add without an observer; ignored");
        return;
    }
    _observers.push_back(std::move(observer));
}

void SubjectDisposer::OnDestroy() { DisposeAll(); }

void SubjectDisposer::DisposeAll() {
    // A Dispose may add more; take the list first.
    auto observers = std::move(_observers);
    _observers.clear();
    for (auto& observer : observers) observer->Dispose();
}

}  // namespace TremoGameKit::Core
