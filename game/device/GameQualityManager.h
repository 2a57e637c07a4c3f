#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/device/GameQualityProfile.h"

// Applies the game's profile of the current quality tier, now and whenever the tier drops.
class GameQualityManager : public Component {
public:
    GameQualityManager(std::shared_ptr<const GameQualityProfile> mediumQualityProfile,
                       std::shared_ptr<const GameQualityProfile> lowQualityProfile)
        : _mediumQualityProfile(std::move(mediumQualityProfile)), _lowQualityProfile(std::move(lowQualityProfile)) {}

    void RefreshQuality();

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const GameQualityProfile> _mediumQualityProfile;
    std::shared_ptr<const GameQualityProfile> _lowQualityProfile;
    Event<>::Id _tierListener = 0;
};
