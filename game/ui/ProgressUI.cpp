#include "game/ui/ProgressUI.h"

#include "engine/ui/Image.h"
#include "game/flow/IProgressUIProvider.h"

void ProgressUI::Setup(IProgressUIProvider& provider) {
    _maxProgress = provider.GetMaxProgress();
    // Each Menu entry sets the bar up again; one subscription is enough.
    if (_progressObserver) _progressObserver->Dispose();
    Ref<ProgressUI> self(this);
    _progressObserver = provider.GetProgressSubject().Subscribe([self](const int& progress) {
        if (self) self->Show(progress);
    });
}

void ProgressUI::OnDestroy() {
    if (_progressObserver) _progressObserver->Dispose();
}

void ProgressUI::Show(int progress) {
    if (!_progressBarForeground) return;
    // A level without pixels would divide by zero; its bar stays empty.
    const float share = _maxProgress > 0 ? static_cast<float>(progress) / static_cast<float>(_maxProgress) : 0.0f;
    _progressBarForeground->SetFillAmount(share);
}
