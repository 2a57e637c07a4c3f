#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace TremoGameKit::Core {

// One live instance of `T` per run (SurvivesSceneLoads) or per scene. The slot is a weak handle:
// an instance whose object was destroyed counts as absent, so the next one to wake registers.
// Derived classes put their wake-up work in SingletonComponentAwake, which a duplicate never runs.
template <class T, bool SurvivesSceneLoads>
class SingletonComponentBase : public Component {
public:
    static T* Instance() { return _instance.get(); }

    // Completes at once when the instance is there, else on the first frame that finds it.
    static Task<T*> AwaitInstance() {
        while (!_instance) co_await NextFrame{};
        co_return _instance.get();
    }

    void Awake() final {
        if (_instance) {
            Object::Destroy(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        if constexpr (SurvivesSceneLoads) DontDestroyOnLoad(&gameObject());
        SingletonComponentAwake();
    }

    virtual void SingletonComponentAwake() {}

private:
    static inline Ref<T> _instance;
};

}  // namespace TremoGameKit::Core
