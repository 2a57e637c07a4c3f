#pragma once

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/flow/GameState.h"
#include "game/settings/PerkType.h"
#include "kit/core/Observer.h"

class SkinData;
class SkinUnlockedPanelUI;

// Unlocks the skins that achievements win: at every menu (days in a row, levels, coins) and
// whenever the arm-length perk is bought. Each won skin is reported and may show its panel;
// panels show one at a time, in the order they were won. Also keeps the daily streak and names
// the skin the failure screen advertises.
class AchievementManager : public Component {
public:
    explicit AchievementManager(Template<SkinUnlockedPanelUI> skinUnlockPanelUiTemplate = {})
        : _skinUnlockPanelUiTemplate(std::move(skinUnlockPanelUiTemplate)) {}

    void BindGameState(GameState state);
    void ResolvePerkTotalLevelChanged(PerkType perkType);
    Task<void> ResolveStartLevelAchievements();
    // T is one of the four achievement kinds.
    template <class T>
    Task<void> ResolveAchievementCategory();
    Task<void> ShowUnlockUI(std::shared_ptr<const SkinData> skinData);
    void ProcessConsecutiveDaysWithLevelCompleted();
    // The first locked skin won by completing exactly one more level; nullptr when none is.
    std::shared_ptr<const SkinData> GetNextSkinToBeUnlocked() const;

    void Start() override;
    void OnDestroy() override;

private:
    template <class T>
    bool Wins(const SkinData& skin) const;

    Template<SkinUnlockedPanelUI> _skinUnlockPanelUiTemplate;
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
    std::shared_ptr<TremoGameKit::Core::Observer<PerkType>> _perkLevelChangedSubject;
    bool _isUnlockedUiShowing = false;
    Ref<SkinUnlockedPanelUI> _openPanel;
    // Panels waiting to show, by ticket; the front one is open while _isUnlockedUiShowing.
    // Each pass waits on its own ticket, so two passes never open two panels at once.
    std::deque<int> _panelQueue;
    int _lastTicket = 0;
};
