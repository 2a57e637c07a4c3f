#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/settings/UpgradeType.h"
#include "kit/core/Observer.h"
#include "kit/core/PublishSubject.h"

class Coin;
class FluidParticle;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

// The converter at the bottom: catches drops in its trigger, pays them out as coins at a steady
// pace (a burst makes one coin, not one per drop), and shows the coin multiplier on its sign.
class ResourceConverter final : public Component {
public:
    // What the template wires up; every part may be missing.
    struct Parts {
        Template<Coin> coinTemplate;
        std::vector<Transform*> coinSpawnPoints;
        SpriteRenderer* multiplier = nullptr;
        TextMesh* multiplierText = nullptr;
        ParticleSystem* particleSystem = nullptr;
    };
    void SetParts(Parts parts);

    // Every caught drop, in catch order, already switched off.
    TremoGameKit::Core::ISubject<FluidParticle*>& FluidParticleGatheredSubject() { return _fluidParticleGatheredSubject; }
    float GatheredResources() const { return _gatheredResources; }
    float CurrentMultiplier() const { return _currentMultiplier; }

    // Pays whole coins for `resourceAmount` drops; returns the drops not yet paid.
    float ConvertResource(float resourceAmount);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    bool ConversionAllowed() const;
    void SpawnCoin(int coinValue);
    void PulseMultiplier();
    void OnUpgradeLevelChanged(UpgradeType upgradeType);
    void SetMultiplier(float multiplier, bool animate);
    static float CoinMultiplierValue();

    Template<Coin> _coinTemplate;
    std::vector<Ref<Transform>> _coinSpawnPoints;
    Ref<SpriteRenderer> _multiplier;
    Ref<TextMesh> _multiplierText;
    Ref<ParticleSystem> _particleSystem;
    float _gatheredResources = 0.0f;
    float _timeBeforeNextConversion = 0.0f;
    int _nextCoinSpawnPoint = 0;
    float _currentMultiplier = 0.0f;
    std::shared_ptr<TremoGameKit::Core::Observer<UpgradeType>> _upgradeLevelChangeObserver;
    Tween _scaleTween;
    glm::vec3 _defaultMultiplierScale{1.0f};
    TremoGameKit::Core::PublishSubject<FluidParticle*> _fluidParticleGatheredSubject{0};
};
