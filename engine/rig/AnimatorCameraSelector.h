#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Animator;
struct AnimatorStateInfo;
class VirtualCamera;

// Chooses the live virtual camera from an animator's state: each state named in the map lifts
// its camera to `livePriority` and puts the other mapped cameras at `idlePriority`, so that
// `animator.Play("FocusOnWeapon")` makes the brain blend to that state's camera. States not in
// the map leave the choice as it is.
class AnimatorCameraSelector final : public Component {
public:
    void SetAnimator(Animator* animator);
    void Map(std::string_view stateName, VirtualCamera* camera);
    void SetPriorities(int live, int idle);
    VirtualCamera* selected() const { return _selected.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Select(int stateHash);

    Ref<Animator> _animator;
    Ref<VirtualCamera> _selected;
    std::unordered_map<int, Ref<VirtualCamera>> _cameras;
    Event<const AnimatorStateInfo&>::Id _listener = 0;
    int _livePriority = 20;
    int _idlePriority = 10;
};
