#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/core/Observer.h"

class IProgressUIProvider;
#include "engine/ui/Image.h"

// Detached pixels as a share of the level's total, on a filled bar.
class ProgressUI : public Component {
public:
    explicit ProgressUI(Image* progressBarForeground = nullptr) : _progressBarForeground(progressBarForeground) {}

    void Setup(IProgressUIProvider& provider);
    // The total the bar was set up with: a full bar means this many pixels detached.
    int maxProgress() const { return _maxProgress; }

    void OnDestroy() override;

private:
    void Show(int progress);

    Ref<Image> _progressBarForeground;
    int _maxProgress = 0;
    std::shared_ptr<TremoGameKit::Core::Observer<int>> _progressObserver;
};
