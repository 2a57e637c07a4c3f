#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "kit/core/Observer.h"

class DrawItBridgeLevelSelectorUI;
class DrawItBridgeSettings;

// The DrawIt panel of the melting mode's end screens, in one of three layouts: an invitation
// (little colour gathered), a button straight into DrawIt (enough gathered, never visited), or a
// summary of the gathered colours (after the first visit).
class DrawItBridgeLevelFailedUI : public Component {
public:
    enum class Layout { None, Default, ForceDraw, ColorSummary };

    struct View {
        GameObject* defaultTransform = nullptr;
        GameObject* forceDrawTransform = nullptr;
        GameObject* colorSummaryTransform = nullptr;
    };

    DrawItBridgeLevelFailedUI(const View& view, std::shared_ptr<const DrawItBridgeSettings> settings);

    void OnRetryButtonPressed();
    void OnContinueButtonPressed();
    void OnDrawButtonPressed();
    void OnDrawForceButtonPressed();

    Layout ShownLayout() const;
    void Refresh();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<GameObject> _defaultTransform;
    Ref<GameObject> _forceDrawTransform;
    Ref<GameObject> _colorSummaryTransform;
    std::shared_ptr<const DrawItBridgeSettings> _settings;
    Ref<DrawItBridgeLevelSelectorUI> _levelSelector;
    std::shared_ptr<TremoGameKit::Core::Observer<GameState>> _gameStateObserver;
};
