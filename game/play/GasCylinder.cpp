/*
 * Scales the object to match the fuel upgrade's level and animates a rise in it. Start reads the
 * level, subscribes to changes and sets the size at once; later notices go through
 * OnUpgradeLevelChanged, which ignores other upgrades and levels not above the last one seen.
 * OnDestroy ends both the subscription and the tween, since both act on this object.
 */
#include "game/play/GasCylinder.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/flow/CacheManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/GameSettings.h"

void GasCylinder::SetParticleSystem(ParticleSystem* particleSystem) { _particleSystem = particleSystem; }

float GasCylinder::ScaleForLevel(int level) const {
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    auto upgrade = settings.GetUpgradeData(UpgradeType::MaxFuel);
    const int maxLevel = upgrade ? upgrade->GetMaxLevel() : 0;
    // The + 1 keeps the divisor above zero without upgrade data; with scales 1 to 2 and maxLevel 4
    // the step is 0.2, so level 4 gives 1.8.
    const float step = (settings.GasCyliderMaxScale - settings.GasCyliderMinScale) / static_cast<float>(maxLevel + 1);
    return settings.GasCyliderMinScale + step * static_cast<float>(level);
}

void GasCylinder::Start() {
    _currentMaxFuelLevel = CacheManager::GetUpgradeLevel(UpgradeType::MaxFuel);
    _upgradeLevelChangeObserver = CacheManager::UpgradeLevelChangedSubject().Subscribe(
        [this](const UpgradeType& type) { OnUpgradeLevelChanged(type); });
    transform().SetLocalScale(glm::vec3(ScaleForLevel(_currentMaxFuelLevel)));
}

void GasCylinder::OnDestroy() {
    if (_upgradeLevelChangeObserver) _upgradeLevelChangeObserver->Dispose();
    _scaleTween.Kill();
}

void GasCylinder::OnUpgradeLevelChanged(UpgradeType upgradeType) {
    if (upgradeType != UpgradeType::MaxFuel) return;
    const int level = CacheManager::GetUpgradeLevel(UpgradeType::MaxFuel);
    if (level <= _currentMaxFuelLevel) return;
    _currentMaxFuelLevel = level;
    // Stopped first, or a tween still running would overwrite the scale set next.
    _scaleTween.Kill();
    // A jump of several levels still grows by one step's look, from just below the new level.
    transform().SetLocalScale(glm::vec3(ScaleForLevel(level - 1)));
    _scaleTween = Tweens::Scale(transform(), ScaleForLevel(level), ObjectExtensions::GameSettings(this).GasCyliderScaleDuration)
                      .SetEase(Ease::InOutBounce);
    if (_particleSystem) _particleSystem->Play();
}
