/*
 * Shows a note when the ads manager reports that no video is ready, then counts real time down in
 * Update to hide it.
 */
#include "game/ui/VideoNotReadyToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"

void VideoNotReadyToast::Start() {
    if (_note) _note->SetActive(false);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<VideoNotReadyToast> self(this);
    _observer = ads->VideoNotReadySubject().Subscribe([self](const std::string&) {
        if (!self) return;
        // Assigned rather than added, so a repeat restarts the wait: with 0.5 seconds left, it
        // goes back to 1.6, not up to 2.1.
        self->_left = ShowSeconds;
        if (self->_note) self->_note->SetActive(true);
    });
}

// Real time: the note also shows while the game is paused.
void VideoNotReadyToast::Update() {
    if (_left <= 0.0f) return;
    _left -= Time::unscaledDeltaTime();
    if (_left <= 0.0f && _note) _note->SetActive(false);
}

bool VideoNotReadyToast::showing() const { return _note && _note->activeSelf(); }

void VideoNotReadyToast::OnDestroy() {
    if (_observer) _observer->Dispose();
}
