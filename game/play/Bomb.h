#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/LayerMask.h"
#include "game/play/BombType.h"

class BombParticle;
class PointerBombUI;
class TargetParticle;

// One bomb, built of parts from the shared bomb picture. When every part has melted during play
// it explodes, damaging what lies within its radius; a falling bomb whose parts all reach the
// floor is lost quietly.
class Bomb final : public Component {
public:
    struct Parts {
        LayerMask targetLayer;
        Template<BombParticle> bombParticleTemplate;
        Template<PointerBombUI> pointerUITemplate;
    };
    void SetParts(Parts parts);

    BombType Type() const { return _bombType; }
    int KilledTargets() const { return _killedTargets; }
    int LostTargets() const { return _lostTargets; }
    int TotalTargets() const { return _totalTargets; }
    PointerBombUI* PointerUI() const { return _pointerUI.get(); }

    void Setup(BombType bombType);
    void Explode();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildParts();
    void OnBombTargetKilled(TargetParticle* part);
    void OnBombTargetLost();
    void UpdatePointer();
    void Remove();
    bool InGame() const;

    LayerMask _targetLayer;
    Template<BombParticle> _bombParticleTemplate;
    Template<PointerBombUI> _pointerUITemplate;
    int _killedTargets = 0;
    int _lostTargets = 0;
    int _totalTargets = 0;
    BombType _bombType = BombType::Falling;
    Ref<PointerBombUI> _pointerUI;
};
