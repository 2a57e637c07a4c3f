#pragma once

#include <vector>

#include "app/templates/TargetTemplates.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/flow/CacheManager.h"
#include "game/play/FluidParticle.h"
#include "game/play/Gun.h"
#include "game/play/ResourceConverter.h"
#include "kit/core/Observer.h"
#include "game/play/MainTargetGenerator.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/game/play/CellSupport.h"

// The real melting scene with a way to drop fluid where a test wants it and to watch the coins
// each payout brings.
class FluidSceneTest : public GameSceneTest {
protected:
    ~FluidSceneTest() override {
        if (_coinObserver) _coinObserver->Dispose();
    }

    void Launch() {
        GameSceneTest::Launch();
        if (_coinObserver) _coinObserver->Dispose();
        _coinObserver = CacheManager::CoinSubject().Subscribe([this](const GameCoinTransition& change) {
            payouts.push_back(change.CurrentCoins - change.PreviousCoins);
        });
    }

    // Starts play with the flames out, so that only bombs hurt the picture, and lets the bombs
    // and their parts start up.
    void StartWithoutFlames() {
        Game()->StartLevel();
        for (Gun* gun : ActiveScene().FindObjectsOfType<Gun>()) gun->SetEnabled(false);
        Frames(3);
    }

    Scene& ActiveScene() const { return SceneManager::GetActiveScene(); }
    MainTargetGenerator* Main() const { return ActiveScene().FindObjectOfType<MainTargetGenerator>(); }
    ResourceConverter& Converter() const { return *ActiveScene().FindObjectOfType<ResourceConverter>(); }

    // Just above the converter's trigger, so a drop falls in within a few frames.
    glm::vec3 AboveConverter() const {
        auto* trigger = Converter().GetComponent<BoxCollider2D>();
        const Bounds bounds = trigger->bounds();
        return {bounds.center.x, bounds.max().y + 0.2f, 0.0f};
    }

    FluidParticle* Drop(glm::vec3 position, Color color = Color(0.9f, 0.2f, 0.1f, 1.0f)) {
        static const Template<FluidParticle> fluid = TargetTemplates::Fluid(0.4f);
        FluidParticle* drop = Instantiate(fluid, position, glm::quat(1, 0, 0, 0));
        drop->Setup(color, Color::white());
        return drop;
    }

    // Runs until the converter has caught every drop given to it (or a second has passed).
    void UntilCaught(float gathered) {
        for (int i = 0; i < 50 && Converter().GatheredResources() + 1e-4f < gathered && payouts.empty(); ++i) Frames(1);
    }

    std::vector<int> payouts;

private:
    std::shared_ptr<TremoGameKit::Core::Observer<GameCoinTransition>> _coinObserver;
};
