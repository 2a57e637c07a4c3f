#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "kit/core/SingletonComponent.h"
#include "kit/services/FirebaseApp.h"

namespace TremoGameKit::Firebase {

// Starts the back end's app once per run and lets analytics and messaging wait for it. After a
// failed start-up the waits never complete; the game plays on.
class FirebaseKit final : public Core::SingletonComponent<FirebaseKit> {
public:
    using DependencyCheck = std::function<Task<DependencyStatus>()>;

    // `dependencyCheck` stands for the library's check (tests make it fail).
    explicit FirebaseKit(DependencyCheck dependencyCheck = {});

    std::shared_ptr<FirebaseApp> app;
    bool error = false;

    bool IsReady() const { return app && !error; }
    // Completes once the app is up; checks once per frame.
    static Task<void> WaitInitialization();
    static Task<FirebaseApp*> GetAppAsync();

    void SingletonComponentAwake() override;
    void Update() override;

private:
    Task<void> Initialize();

    DependencyCheck _dependencyCheck;
};

}  // namespace TremoGameKit::Firebase
