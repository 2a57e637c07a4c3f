#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// Keeps the one persistent UI event system: after every scene load, when two or more exist,
// the ones the new scene brought are destroyed.
class SingleEventSystem final : public Component {
public:
    // Makes the run's one instance, kept across scene loads; call before the first scene's
    // content is built.
    static SingleEventSystem* Init();
    static SingleEventSystem* instance() { return _instance.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded();

    static inline Ref<SingleEventSystem> _instance;
    uint32_t _sceneLoadedListener = 0;
};
