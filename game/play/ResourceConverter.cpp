/*
 * Counts caught drops in _gatheredResources and turns them into coins at intervals. The trigger
 * adds to the count, Update hands the whole count to ConvertResource, and what that could not pay
 * becomes the new count. Payment goes to GameManager, while SpawnCoin shows one coin for the whole
 * sum and pulses the sign. A subscription made in Start keeps the sign up to date with the
 * upgrade.
 */
#include "game/play/ResourceConverter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/device/GameSounds.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/Coin.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidPool.h"
#include "game/play/Tags.h"
#include "game/settings/GameSettings.h"

namespace {

// One drop is worth this many coins before the multiplier.
constexpr float kCoinsPerDrop = 1.2f;
// The remainder is carried in drops and multiplied back; without a little slack 5 × 1.2 comes
// out as 5.9999995 and the fifth drop would not pay its second coin.
constexpr float kWholeCoinSlack = 1e-4f;

}  // namespace

// Call before Start, which takes the sign's normal scale from the renderer given here.
void ResourceConverter::SetParts(Parts parts) {
    _coinTemplate = std::move(parts.coinTemplate);
    _coinSpawnPoints.assign(parts.coinSpawnPoints.begin(), parts.coinSpawnPoints.end());
    _multiplier = parts.multiplier;
    _multiplierText = parts.multiplierText;
    _particleSystem = parts.particleSystem;
}

float ResourceConverter::CoinMultiplierValue() {
    auto upgrade = ObjectExtensions::GameSettings(nullptr).GetUpgradeData(UpgradeType::CoinMultiplier);
    return upgrade ? upgrade->GetCurrentValue() : 1.0f;
}

void ResourceConverter::Start() {
    _currentMultiplier = CoinMultiplierValue();
    // Must be read before SetMultiplier, which writes this scale back to the sign.
    if (_multiplier) _defaultMultiplierScale = _multiplier->transform().localScale();
    _upgradeLevelChangeObserver = CacheManager::UpgradeLevelChangedSubject().Subscribe(
        [this](const UpgradeType& type) { OnUpgradeLevelChanged(type); });
    SetMultiplier(_currentMultiplier, false);
}

void ResourceConverter::OnDestroy() {
    // The observer's callback holds `this`, so it must not outlive the component.
    if (_upgradeLevelChangeObserver) _upgradeLevelChangeObserver->Dispose();
    _scaleTween.Kill();
}

void ResourceConverter::OnTriggerEnter2D(Collider2D& other) {
    GameObject& drop = other.gameObject();
    if (!drop.CompareTag(Tags::FLUID)) return;
    _gatheredResources += 1.0f;
    drop.SetActive(false);
    GameSounds::Play(GameSounds::Drop, 0.5f);
    FluidParticle* fluid = drop.GetComponent<FluidParticle>();
    // Such a drop has already been counted and will still be paid; the report and the subscribers
    // miss it.
    if (!fluid) {
        Debug::LogError("ResourceConverter - Missing expected FluidParticle component");
        return;
    }
    Report::Write("catch", {{"color", fluid->TargetOriginalColor().ToHex()}});
    _fluidParticleGatheredSubject.Submit(fluid);
}

bool ResourceConverter::ConversionAllowed() const {
    const GameManager* game = ObjectExtensions::GameManager(this);
    if (!game || ObjectExtensions::GameSettings(this).LogicAllowResourceConversionOnLevelFailed) return true;
    return game->GameState() != GameState::LevelFailed && game->GameState() != GameState::LevelRestarted;
}

void ResourceConverter::Update() {
    // While conversion is barred the timer stands still too, and the gathered drops are kept.
    if (!ConversionAllowed()) return;
    if (_timeBeforeNextConversion <= 0.0f) {
        // Adding the interval, not assigning it, keeps the overshoot: with 0.5 and a timer at
        // -0.02 the next wait is 0.48. The timer also runs with nothing gathered, so a drop may
        // wait for the next tick.
        _timeBeforeNextConversion += ObjectExtensions::GameSettings(this).FluidConvertionInterval;
        if (_gatheredResources > 0.0f) _gatheredResources = ConvertResource(_gatheredResources);
    }
    _timeBeforeNextConversion -= Time::deltaTime();
}

float ResourceConverter::ConvertResource(float resourceAmount) {
    // Targets show every drop when the share is 0 or less, as they do at a share of 1; a drop of
    // a picture finer than its fluid is worth every cell it stands for.
    const float share = ObjectExtensions::GameSettings(this).FluidByTarget;
    const float k = CoinMultiplierValue() * (1.0f / (share > 0.0f ? share : 1.0f)) * kCoinsPerDrop *
                    static_cast<float>(FluidPool::CellsPerDropIn(gameObject()));
    // With a multiplier, share and cells per drop of 1, k is 1.2: one drop pays 1 coin and returns
    // 0.2 / 1.2, about 0.17 drops. A share of 0.5 doubles k to 2.4.
    const float worth = k * resourceAmount;
    const int coins = static_cast<int>(std::floor(worth + kWholeCoinSlack));
    if (coins >= 1) {
        SpawnCoin(coins);
        // The credit does not depend on the visible coin: it is given even when SpawnCoin finds no
        // spawn point.
        if (GameManager* game = ObjectExtensions::GameManager(this)) game->AddCoins(coins, true);
    }
    // The slack can pay slightly more than the worth, as 6 coins for 5.9999995, so the remainder
    // is held at 0.
    return std::max(0.0f, worth - static_cast<float>(coins)) / k;
}

void ResourceConverter::SpawnCoin(int coinValue) {
    std::erase_if(_coinSpawnPoints, [](const Ref<Transform>& point) { return !point; });
    if (_coinSpawnPoints.empty()) return;
    // Removing dead points may have shortened the list since the index was stored: index 2 wraps
    // to 0 when two points are left. The empty check above keeps this from dividing by zero.
    _nextCoinSpawnPoint %= static_cast<int>(_coinSpawnPoints.size());
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    glm::vec3 position = _coinSpawnPoints[_nextCoinSpawnPoint]->position();
    const glm::vec2 jitter = Random::insideUnitCircle() * settings.CoinSpawnRange;
    position += glm::vec3(jitter, 0.0f);
    if (Coin* coin = Instantiate(_coinTemplate, position, glm::quat(1, 0, 0, 0))) {
        // Bigger payouts make bigger coins up to a cap: at 0.1 per coin and a cap of 0.5, 3 coins
        // scale by 1.3 and 8 coins by 1.5.
        const float extra = std::min(settings.CoinMaxAdditionalScaleFactor,
                                     settings.CoinAdditionalScaleFactorByValue * static_cast<float>(coinValue));
        coin->transform().SetLocalScale(coin->transform().localScale() * (1.0f + extra));
        coin->Setup(coinValue);
    }
    _nextCoinSpawnPoint = (_nextCoinSpawnPoint + 1) % static_cast<int>(_coinSpawnPoints.size());
    PulseMultiplier();
}

void ResourceConverter::PulseMultiplier() {
    if (!_multiplier) return;
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    Transform& sign = _multiplier->transform();
    // A pulse may interrupt another, so the sign returns to its normal scale first; otherwise the
    // new tween would start from a half-grown sign. Two yoyo loops go out and back, ending at that
    // scale.
    sign.SetLocalScale(_defaultMultiplierScale);
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(sign, _defaultMultiplierScale * settings.MultiplierScaleMultiplier,
                                settings.MultiplierScaleDuration)
                      .SetEase(Ease::InOutBounce)
                      .SetLoops(2, LoopType::Yoyo);
}

void ResourceConverter::OnUpgradeLevelChanged(UpgradeType upgradeType) {
    if (upgradeType != UpgradeType::CoinMultiplier) return;
    const float value = CoinMultiplierValue();
    // A value that fell or stayed the same leaves the sign alone. Payouts are unaffected, since
    // ConvertResource reads the upgrade itself.
    if (value <= _currentMultiplier) return;
    _currentMultiplier = value;
    SetMultiplier(value, true);
}

void ResourceConverter::SetMultiplier(float multiplier, bool animate) {
    if (_multiplier) {
        // A multiplier of 1 or less hides the sign.
        _multiplier->gameObject().SetActive(multiplier > 1.0f);
        _multiplier->transform().SetLocalScale(_defaultMultiplierScale);
    }
    if (animate) {
        PulseMultiplier();
        if (_particleSystem) _particleSystem->Play();
    }
    if (_multiplierText) _multiplierText->text = fmt::format("x{}", multiplier);
}
