#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/settings/UpgradeType.h"
#include "kit/core/Observer.h"

class ParticleSystem;

// The fuel tank beside the converter: it grows with the MaxFuel upgrade, and only ever grows.
class GasCylinder final : public Component {
public:
    void SetParticleSystem(ParticleSystem* particleSystem);
    int CurrentMaxFuelLevel() const { return _currentMaxFuelLevel; }

    // The tank's scale, the same on all three axes, for a MaxFuel level.
    float ScaleForLevel(int level) const;

    void Start() override;
    void OnDestroy() override;

private:
    void OnUpgradeLevelChanged(UpgradeType upgradeType);

    Ref<ParticleSystem> _particleSystem;
    int _currentMaxFuelLevel = 0;
    std::shared_ptr<TremoGameKit::Core::Observer<UpgradeType>> _upgradeLevelChangeObserver;
    Tween _scaleTween;
};
