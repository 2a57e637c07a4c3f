/*
 * Shows the coin button only when a development build and the debug settings both allow it, and
 * adds the configured amount to the stored balance on each click.
 */
#include "game/flow/DebugAddCoinsUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/CacheManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/settings/DebugSettings.h"

void DebugAddCoinsUI::Start() {
    const bool shown = Application::isDevelopmentBuild() && ObjectExtensions::DebugSettings(this).ShowAddCoinsButton;
    gameObject().SetActive(shown);
    // The handler checks its Ref before use, because the button may outlive this component.
    if (_addCoinsButton) _addCoinsButton->onClick().Add([self = Ref<DebugAddCoinsUI>(this)] {
        if (self) self->AddCoins();
    });
}

void DebugAddCoinsUI::AddCoins() { CacheManager::AddCoins(ObjectExtensions::DebugSettings(this).CoinsToAdd); }
