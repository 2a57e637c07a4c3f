/*
 * Decides which of three layouts is visible once a play has ended. Awake looks up the gallery,
 * Start subscribes to the game state, and each state that ends a play calls Refresh, which hides
 * all three layouts before it shows one. The choice rests on stored values, not on the state that
 * triggered it. The button handlers pass the press on to the game manager or open the gallery, and
 * do nothing when that target is missing.
 */
#include "bridge/DrawItBridgeLevelFailedUI.h"

#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeLevelSelectorUI.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool EndsAPlay(GameState state) {
    return state == GameState::LevelCompleted || state == GameState::LevelFailed || state == GameState::LevelRestarted;
}

}  // namespace

// Null settings are replaced by a default object, so Refresh can read them without a test.
DrawItBridgeLevelFailedUI::DrawItBridgeLevelFailedUI(const View& view, std::shared_ptr<const DrawItBridgeSettings> settings)
    : _defaultTransform(view.defaultTransform),
      _forceDrawTransform(view.forceDrawTransform),
      _colorSummaryTransform(view.colorSummaryTransform),
      _settings(settings ? std::move(settings) : std::make_shared<const DrawItBridgeSettings>()) {}

void DrawItBridgeLevelFailedUI::Awake() {
    if (Scene* scene = gameObject().scene()) _levelSelector = scene->FindObjectOfType<DrawItBridgeLevelSelectorUI>(true);
}

void DrawItBridgeLevelFailedUI::Start() {
    GameManager* game = ObjectExtensions::GameManager(this);
    if (!game) return;
    Ref<DrawItBridgeLevelFailedUI> self(this);
    _gameStateObserver = game->GameStateSubject().Subscribe([self](const GameState& state) {
        if (self && EndsAPlay(state)) self->Refresh();
    });
}

void DrawItBridgeLevelFailedUI::OnDestroy() {
    if (_gameStateObserver) _gameStateObserver->Dispose();
}

void DrawItBridgeLevelFailedUI::Refresh() {
    Show(_defaultTransform, false);
    Show(_forceDrawTransform, false);
    Show(_colorSummaryTransform, false);
    // An earlier visit to the draw scene decides first; the gathered quantity no longer matters
    // then.
    if (DrawItBridgeCacheManager::GetDrawSceneAlreadySeen()) {
        Show(_colorSummaryTransform, true);
        return;
    }
    // The threshold itself is enough: with the default of 100, a total of 100 shows the force-draw
    // layout and 99 the default one.
    const bool enough = _settings->GetTotalGatheredColorQuantity() >= _settings->MinColorStorageToForceDraw();
    Show(enough ? _forceDrawTransform : _defaultTransform, true);
}

// Read from the objects' own active flags, so the answer is None when the layout that Refresh
// chose has no object.
DrawItBridgeLevelFailedUI::Layout DrawItBridgeLevelFailedUI::ShownLayout() const {
    if (_colorSummaryTransform && _colorSummaryTransform->activeSelf()) return Layout::ColorSummary;
    if (_forceDrawTransform && _forceDrawTransform->activeSelf()) return Layout::ForceDraw;
    if (_defaultTransform && _defaultTransform->activeSelf()) return Layout::Default;
    return Layout::None;
}

void DrawItBridgeLevelFailedUI::OnRetryButtonPressed() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->RetryLevel();
}

void DrawItBridgeLevelFailedUI::OnContinueButtonPressed() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->ContinueLevel();
}

void DrawItBridgeLevelFailedUI::OnDrawButtonPressed() {
    if (_levelSelector) _levelSelector->gameObject().SetActive(true);
}

void DrawItBridgeLevelFailedUI::OnDrawForceButtonPressed() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->DrawIt();
}
