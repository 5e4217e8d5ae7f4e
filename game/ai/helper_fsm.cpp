/*
 * Walks a helper to its post, then has it fire or wait there. Arrival within 4 units leads to
 * attacking if the weapon controller has a target and to idling if not. Idling ends when a target
 * appears or the helper is no longer near its post. Attacking goes on after the target is lost,
 * unless it began more than 3 units from the post, in which case the helper walks back.
 */
#include "game/ai/helper_fsm.h"

#include "game/arena/room_handlers.h"
#include "game/characters/facing.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"

using namespace platform;

namespace {

constexpr float kTurnRate = 10;
constexpr float kPostRange = HelperFSMController::kPostRange;
/// After an attack that began further from its post than this, it walks back.
constexpr float kAttackPostRange = 3;

/// The words in which a helper's states are written.
class HelperState : public FSMStateOf<Helper> {
public:
    using FSMStateOf::FSMStateOf;

protected:
    IDamagable* Target() const { return self.HelperWeaponController->CurrentTarget(); }
    void ClearPath() { self.CharacterMovement->Agent->ResetPath(); }

    /// A helper without a post guards wherever it stands.
    bool IsNearPost(Vec3 point, float range) const {
        return !self.MoveTargetPosition || glm::distance(point, self.MoveTargetPosition->Position()) <= range;
    }
};

class FSMHelperMoveToTarget final : public HelperState {
public:
    using HelperState::HelperState;

    void EnterState() override {
        // A post is drawn only when there is none, so later walks return to the same one. Without
        // a room there is none to draw, and the first update then counts as arrived.
        if (!self.MoveTargetPosition && self.CharactersRoom) {
            self.MoveTargetPosition = self.CharactersRoom->RoomHelperHandler->GetRandomPosition(self);
        }
        WalkToPost();
    }

    void UpdateState() override {
        if (!self.CharacterMovement->Agent->HasPath()) WalkToPost();
        if (IsNearPost(self.Position(), kPostRange)) {
            ChangeFSM(Target() != nullptr ? FSMBehaviour::Attack : FSMBehaviour::Idle);
        }
    }

    void ExitState() override { ClearPath(); }

private:
    void WalkToPost() {
        if (self.MoveTargetPosition) self.GetCharacterMovement()->SetDestination(self.MoveTargetPosition->Position());
    }
};

/// Faces the door and waits. Also where the dead stay.
class FSMHelperIdle final : public HelperState {
public:
    using HelperState::HelperState;

    void EnterState() override { ClearPath(); }
    void ExitState() override { ClearPath(); }

    void UpdateState() override {
        if (!self.Health->IsAlive()) return;
        // The post comes before the target: a helper that has been moved away walks back before it
        // fires.
        if (!IsNearPost(self.Position(), kPostRange)) return ChangeFSM(FSMBehaviour::MoveToTarget);
        if (Target() != nullptr) return ChangeFSM(FSMBehaviour::Attack);
        if (self.CharactersRoom) TurnToward(self.Object(), self.CharactersRoom->Object().Rotation(), kTurnRate);
    }
};

class FSMHelperAttack final : public HelperState {
public:
    using HelperState::HelperState;

    void EnterState() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        // An attack begun 3.5 units from the post ends in a walk when the target goes, while one
        // begun at 2.5 stays in this state.
        startPosition = self.Position();
    }

    void UpdateState() override {
        // Called on every frame of the state, with or without a target; no interval is kept here.
        self.HelperWeaponController->Fire();
        if (Target() != nullptr) {
            FacePoint(self.Object(), Target()->OwnerPosition(), kTurnRate);
        } else if (!IsNearPost(startPosition, kAttackPostRange)) {
            ChangeFSM(FSMBehaviour::MoveToTarget);
        }
    }

    void ExitState() override {}

private:
    Vec3 startPosition{0};
};

}  // namespace

void HelperFSMController::CreateFSM() {
    AddState<FSMHelperMoveToTarget>(FSMBehaviour::MoveToTarget);
    AddState<FSMHelperIdle>(FSMBehaviour::Idle);
    AddState<FSMHelperAttack>(FSMBehaviour::Attack);
}
