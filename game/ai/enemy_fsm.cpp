/*
 * Drives a wave enemy between walking, attacking and idling. It walks until its movement stops,
 * which counts as arrival, and only then does the attack state measure whether the target is
 * within 3 units; if not, it walks again. Losing the target leads through walking to idle. The
 * machine starts itself only after a settling time.
 */
#include "game/ai/enemy_fsm.h"

#include "game/ai/enemy_attack_controller.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/facing.h"
#include "game/characters/movement.h"

using namespace platform;

namespace {

/// Measured horizontally, so that the top of a barricade is in reach.
constexpr float kAttackRange = 3;
constexpr float kTurnRate = 2;

/// The words in which a wave enemy's states are written.
class EnemyState : public FSMStateOf<SimpleEnemy> {
public:
    using FSMStateOf::FSMStateOf;

protected:
    IDamagable* Target() const { return self.SimpleEnemyAttackController->CurrentTarget(); }

    // Needs a target. Taking the enemy's own height makes the distance horizontal: from (0, 0, 0)
    // to a target at (2, 5, 0) it is 2, which is in reach.
    Vec3 FlatTargetPoint() const {
        const Vec3 target = Target()->OwnerPosition();
        return {target.x, self.Position().y, target.z};
    }
};

class FSMSimpleEnemyMoveToTarget final : public EnemyState {
public:
    using EnemyState::EnemyState;

    void EnterState() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        self.GetCharacterMovement()->SetDestination(FlatTargetPoint());
    }

    void UpdateState() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        EnemyMovement& movement = *self.GetCharacterMovement();
        if (!movement.IsMoving()) return ChangeFSM(FSMBehaviour::Attack);
        movement.SetDestination(FlatTargetPoint());
    }

    void ExitState() override {}
};

class FSMSimpleEnemyAttack final : public EnemyState {
public:
    using EnemyState::EnemyState;

    void EnterState() override {
        timer.Restart();
        // Read once per visit, so a level gained during an attack changes the pace at the next
        // entry.
        totalTime = self.GetCharacterSo()->AttackRate(self.GetLevel());
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::MoveToTarget);
        facedTarget = Target()->OwnerObject();
    }

    void UpdateState() override {
        if (Target() == nullptr || glm::distance(self.Position(), FlatTargetPoint()) > kAttackRange) {
            return ChangeFSM(FSMBehaviour::MoveToTarget);
        }
        if (timer.Tick(totalTime)) self.CharacterAnimationController->SetTrigger(AnimationKeys::Attack);
        // Follows the object chosen at entry, even if the controller has since picked another
        // target within reach.
        if (facedTarget) FacePoint(self.Object(), facedTarget->Position(), kTurnRate);
    }

    void ExitState() override {}

private:
    AttackTimer timer;
    float totalTime = 3;
    Ref<SceneObject> facedTarget;  ///< The target at entry.
};

/// Also where the dead stay, and so where a reused enemy begins.
class FSMSimpleEnemyIdle final : public EnemyState {
public:
    using EnemyState::EnemyState;

    // Walking to where it stands stops the enemy.
    void EnterState() override { self.GetCharacterMovement()->SetDestination(self.Position()); }

    void UpdateState() override {
        if (Target() != nullptr && self.Health->IsAlive()) ChangeFSM(FSMBehaviour::MoveToTarget);
    }

    void ExitState() override {}
};

}  // namespace

void FSMControllerSimpleEnemy::CreateFSM() {
    AddState<FSMSimpleEnemyMoveToTarget>(FSMBehaviour::MoveToTarget);
    AddState<FSMSimpleEnemyAttack>(FSMBehaviour::Attack);
    AddState<FSMSimpleEnemyIdle>(FSMBehaviour::Idle);
}

Routine FSMControllerSimpleEnemy::StartSequence() {
    co_await Seconds(SimpleEnemy::kSettleTime);
    // A death during the settling time has no listener here yet; `Begin` notices it and enters
    // idle instead.
    ListenForDeath();
    co_await NextFrame();
    Begin(FSMBehaviour::MoveToTarget);
}
