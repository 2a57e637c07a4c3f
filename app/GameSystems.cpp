/*
 * Opens the display, then adds the engine's systems in frame order and returns the renderer.
 * Whether a window came up decides headless for the systems and Application alike, so moving a
 * call here can change both what a system sees and when it runs.
 */
#include "app/GameSystems.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/render/RenderSystem.h"
#include "engine/rig/VirtualCameraRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "kit/services/AnalyticsJournal.h"

RenderSystem& InstallGameSystems(Engine& engine, const GameSystemsOptions& options) {
    // The display first: the pump reads its window, and a run without one is headless throughout.
    RenderSystem::Display display = RenderSystem::OpenDisplay(options.headless, options.window);
    // Goes by the result, not the request: a run that asked for a window but got none is headless
    // too.
    const bool headless = !display.window;
    Application::SetHeadless(headless);
    if (display.window) engine.AddSystem<SdlEventPump>(*display.window).SetFollowsFocus(options.followsFocus);
    engine.AddSystem<InputSystem>();
    engine.AddSystem<UiSystem>();
    engine.AddSystem<VirtualCameraRegistry>();
    if (options.audio) AudioSystem::Install(engine, headless);
    if (options.more) options.more(engine);
    if (options.analyticsFolder) TremoGameKit::Analytics::AnalyticsJournal::Install(engine, *options.analyticsFolder);
    engine.AddSystem<TweenManager>();
    return engine.AddSystem<RenderSystem>(std::move(display));
}
