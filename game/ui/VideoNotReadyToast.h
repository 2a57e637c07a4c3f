#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/core/Observer.h"

class GameObject;

// A brief "video not ready" note whenever a video offer is pressed and no video is loaded, so
// the player knows why nothing happened.
class VideoNotReadyToast : public Component {
public:
    static constexpr float ShowSeconds = 1.6f;
    static constexpr const char* Message = "Video not ready - try again in a moment";

    explicit VideoNotReadyToast(GameObject* note) : _note(note) {}
    bool showing() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<GameObject> _note;
    float _left = 0.0f;
    std::shared_ptr<TremoGameKit::Core::Observer<std::string>> _observer;
};
