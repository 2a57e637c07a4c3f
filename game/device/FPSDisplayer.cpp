/*
 * Shows the frame rate that PerformanceManager measures; Start finds the text and decides whether
 * the object stays active, and Update rewrites the text.
 */
#include "game/device/FPSDisplayer.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/device/PerformanceManager.h"

// Rounds to the nearest whole number, halves away from zero: 59.5 gives "60".
std::string FPSDisplayer::Format(float fps) { return std::to_string(std::lround(fps)); }

void FPSDisplayer::Start() {
    _fpsText = GetComponent<Text>();
    const PerformanceManager* performance = PerformanceManager::Instance();
    gameObject().SetActive(Application::isDevelopmentBuild() && performance && performance->ShowFPS());
}

void FPSDisplayer::Update() {
    const PerformanceManager* performance = PerformanceManager::Instance();
    if (_fpsText && performance) _fpsText->SetText(Format(performance->FPS()));
}
