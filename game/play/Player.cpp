/*
 * Builds the player's arm from a chain of joints with the weapon at its end, and burns fuel while
 * the level is played. Each weapon announced by the GameManager's subject triggers Recreate, which
 * scraps the old arm, lets BuildChain assemble the new one and hands its root and end to the
 * IKManager. StepFuel runs on its own every frame: it refills in the menu, counts down in play and
 * fails the level at zero.
 */
#include "game/play/Player.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"
#include "game/play/CameraController.h"
#include "game/play/IKJoint.h"
#include "game/play/IKManager.h"
#include "game/play/InputManager.h"
#include "game/play/PlayerTarget.h"
#include "game/play/TemplateCatalog.h"
#include "game/play/VectorMath.h"
#include "game/play/Weapon.h"
#include "game/settings/GameSettings.h"

namespace {

// Perk values may be fractional but joints and fuel are whole: 3.9 counts as 3, and a missing perk
// as 0.
int PerkUnits(const void* caller, PerkType type) {
    auto perk = ObjectExtensions::GameSettings(caller).GetPerkData(type);
    return perk ? static_cast<int>(std::floor(perk->GetCurrentValue())) : 0;
}

// The root joint cannot also carry the weapon.
constexpr int kMinimumLength = 2;

}  // namespace

void Player::SetParts(Template<IKJoint> jointAndArmTemplate, IKManager* ikManager) {
    _jointAndArmTemplate = std::move(jointAndArmTemplate);
    _ikManager = ikManager;
}

Transform* Player::InputTarget() const { return _weapon ? &_weapon->transform() : nullptr; }

int Player::Fuel() const { return PerkUnits(this, PerkType::Fuel); }

int Player::Length() const { return PerkUnits(this, PerkType::Length); }

// The weapon is created before the chain, because BuildChain needs its arm scale for every link.
// Aim point and camera follow last, when the weapon is in place.
void Player::Recreate() {
    IKManager* manager = _ikManager.get();
    auto weaponData = ObjectExtensions::GameSettings(this).GetSelectedWeaponData();
    if (!manager || !weaponData) {
        Debug::LogError("Player: no IK manager or no selected weapon; the arm is not built");
        return;
    }
    // Every old chain goes, not just the first: destruction waits for the end of the frame, so two
    // rebuilds in one frame would otherwise leave the first new chain standing.
    for (int i = 0; i < manager->transform().childCount(); ++i)
        Object::Destroy(&manager->transform().GetChild(i)->gameObject());
    ::Weapon* weapon = Instantiate(TemplateCatalog::Get<::Weapon>(weaponData->WeaponTemplate));
    _weapon = weapon;
    if (!weapon) return;
    int length = Length();
    if (length < kMinimumLength) {
        Debug::LogWarning("Player: an arm of " + std::to_string(length) + " joints cannot carry a weapon; building " +
                          std::to_string(kMinimumLength));
        length = kMinimumLength;
    }
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const bool bent = settings.PlayerStartWithArmsBent && length >= settings.PlayerMinLengthToBent;
    BuildChain(*weapon, length, bent);
    if (GameManager* game = ObjectExtensions::GameManager(this))
        if (::PlayerTarget* target = game->PlayerTarget()) target->ResetPosition();
    if (::CameraController* camera = ObjectExtensions::CameraController(this)) camera->UpdateTargetGroups(*weapon);
}

// Returns the root joint; the weapon ends up on the last one.
IKJoint* Player::BuildChain(::Weapon& weapon, int length, bool bent) {
    IKManager& manager = *_ikManager;
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    Transform* parent = &manager.transform();
    IKJoint* root = nullptr;
    for (int i = 0; i < length; ++i) {
        IKJoint* joint = Instantiate(_jointAndArmTemplate, parent);
        if (!joint) return root;
        // Linking comes after the new joint is placed under its parent, since it sets the joint's
        // local position along the previous segment.
        if (IKJoint* previous = parent->gameObject().GetComponent<IKJoint>())
            previous->SetChildJointWithArmLocalScaleX(joint, weapon.ArmLocalScaleX());
        parent = &joint->transform();
        if (i == 0) {
            // The root and end branches exclude each other, so a chain of one would never get an
            // end joint or carry the weapon; Recreate's minimum of 2 prevents that.
            root = joint;
            manager.SetRootJoint(joint);
            if (bent) joint->transform().SetLocalEulerAngles({0.0f, settings.PlayerFirstArmAngle, 0.0f});
        } else if (i == length - 1) {
            manager.SetEndJoint(joint);
            // No joint follows the last one, so its segment and joint sprite are hidden and the
            // weapon takes their place.
            if (joint->Arm()) joint->Arm()->SetActive(false);
            if (GameObject* sprite = joint->JointRendererObject()) sprite->SetActive(false);
            weapon.transform().SetParent(&joint->transform(), false);
            // Clears any offset or turn from the template, so the weapon sits exactly on the joint
            // that the IK steers.
            weapon.transform().SetLocalPosition(glm::vec3(0.0f));
            weapon.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        } else if (bent) {
            // Alternating signs fold the arm in a zigzag: with an angle of 20, joint 1 turns by
            // 20, joint 2 by -20 and joint 3 by 20.
            const float s = i % 2 == 1 ? 1.0f : -1.0f;
            joint->transform().SetLocalEulerAngles({0.0f, s * settings.PlayerIntermediateArmsAngle, 0.0f});
        }
    }
    return root;
}

void Player::Start() {
    if (GameManager* game = ObjectExtensions::GameManager(this))
        _weaponDataObserver = game->WeaponDataSubject().Subscribe([this](const auto& weaponData) {
            if (weaponData) Recreate();
        });
    // Fills the tank already here if the game is in the menu, without waiting for the first
    // Update.
    StepFuel();
}

void Player::Update() { StepFuel(); }

void Player::OnDestroy() {
    if (_weaponDataObserver) _weaponDataObserver->Dispose();
}

void Player::StepFuel() {
    GameManager* game = ObjectExtensions::GameManager(this);
    if (!game) return;
    if (game->GameState() == GameState::Menu) {
        // Set anew each menu frame, so a Fuel upgrade bought there counts at once.
        _currentFuel = Fuel();
        return;
    }
    if (game->GameState() != GameState::Game) return;
    const GameSettings& settings = ObjectExtensions::GameSettings(this);
    const ::InputManager* input = ObjectExtensions::InputManager(this);
    const bool idle = !input || VectorMath::IsZero(input->InputDirection());
    // Idle time does not advance the timer either, but a partly elapsed interval is kept.
    if (!settings.LogicUseFuelWhenIdle && idle) return;
    BurnFuel(settings.PlayerFuelIntervalBetweenConsumption);
    if (_currentFuel <= 0) {
        // Drops the remainder, so the next attempt starts with a full interval.
        _timeSinceLastFuelConsumption = 0.0f;
        game->LevelFailed();
    }
}

// At most one unit per frame; the rest of a long frame carries over.
void Player::BurnFuel(float interval) {
    // With an interval of 0.5, 0.4 seconds stored and a frame of 0.2 give 0.6: one unit burns and
    // 0.1 stays.
    _timeSinceLastFuelConsumption += Time::deltaTime();
    if (_timeSinceLastFuelConsumption < interval) return;
    _timeSinceLastFuelConsumption -= interval;
    --_currentFuel;
    Report::Write("fuel", {{"current", _currentFuel}});
}
