#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/ads/sdk/AdNetworkSettings.h"

class GameObject;
class Image;
class Text;

namespace AdNetworkSdk {

// A full-screen ad on screen: the creative above everything, a countdown, and a close button
// once closing is allowed. A video pays when it has run to its end. Game time stands still while
// any overlay shows; the countdown runs on unscaled time.
class AdOverlay final : public Component {
public:
    struct Script {
        AdFormat format = AdFormat::Interstitial;
        float closeAfterSeconds = 5.0f;
        float videoSeconds = 0.0f;  // 0: not a video
        std::function<void()> onWatched;
        std::function<void()> onClosed;
    };

    static AdOverlay* Open(const Creative* creative, Script script);
    static Script ScriptFor(AdFormat format, const AdNetworkSettings& settings);
    // How many overlays are up.
    static int openCount() { return _openCount; }

    AdFormat format() const { return _script.format; }
    bool CanClose() const { return _elapsed >= _script.closeAfterSeconds; }
    bool watched() const { return _watched; }
    bool isVideo() const { return _script.videoSeconds > 0.0f; }
    float elapsed() const { return _elapsed; }
    // The player's close; ignored before it is allowed.
    void Close();

    explicit AdOverlay(Script script) : _script(std::move(script)) {}
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    Script _script;
    float _elapsed = 0.0f;
    bool _watched = false;
    bool _closed = false;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<GameObject> _closeButton;

    static inline int _openCount = 0;
};

}  // namespace AdNetworkSdk
