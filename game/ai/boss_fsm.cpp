/*
 * Runs the boss through walking, attacking, healing and idling, with the target read afresh from
 * its attack controller by the states that need one. Walking gives way to attacking within 6.5
 * units, and attacking gives way to walking once the target is gone or further off. Without a
 * target, walking falls to idle, which hands back as soon as there is a target or the boss stands
 * still. Healing pays no heed to the target and ends when the health says it is done. Death leads
 * to idle, which holds a dead boss.
 */
#include "game/ai/boss_fsm.h"

#include "game/ai/boss_attack_controller.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/facing.h"
#include "game/characters/health.h"
#include "game/characters/movement.h"
#include "platform/random.h"

using namespace platform;

namespace {

constexpr float kAttackRange = 6.5f;
constexpr float kAttackInterval = 3;
constexpr float kTurnRate = 2;
constexpr float kHealingRange = 3;

/// An attack is special when a roll from 0 to `kHighestRoll` is above `kHighestPlainRoll`.
constexpr int kHighestRoll = 100;
constexpr int kHighestPlainRoll = 90;

/// The words in which the boss's states are written.
class BossState : public FSMStateOf<Boss> {
public:
    using FSMStateOf::FSMStateOf;

protected:
    IDamagable* Target() const { return self.BossAttackController->CurrentTarget(); }
    BossMovement& Movement() const { return *self.GetCharacterMovement(); }
    void ClearPath() { Movement().Agent->ResetPath(); }

    // A missing target counts as out of range, so a caller that gets true may use `Target()`
    // without a check of its own.
    bool IsTargetInRange() const {
        return Target() != nullptr && glm::distance(self.Position(), Target()->OwnerPosition()) <= kAttackRange;
    }
};

class FSMBossMoveToTarget final : public BossState {
public:
    using BossState::BossState;

    void EnterState() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        Movement().SetDestination(Flat(Target()->OwnerPosition()) + kUp * self.Position().y);
    }

    void UpdateState() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        if (IsTargetInRange()) return ChangeFSM(FSMBehaviour::Attack);
        Movement().SetDestination(Target()->OwnerPosition());
    }

    void ExitState() override { ClearPath(); }
};

class FSMSBossAttack final : public BossState {
public:
    using BossState::BossState;

    void EnterState() override {
        timer.Restart();
        // Leaving here skips the start event, yet `ExitState` still runs, so listeners can get
        // `OnEndAttack` with no start before it.
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::MoveToTarget);
        self.BossAttackController->OnStartAttack.Raise(self.CurrentTargetCharacter);
    }

    void UpdateState() override {
        if (!IsTargetInRange()) return ChangeFSM(FSMBehaviour::MoveToTarget);
        if (timer.Tick(kAttackInterval)) self.CharacterAnimationController->SetTrigger(GetAttackKey());
        FacePoint(self.Object(), Target()->OwnerPosition(), kTurnRate);
    }

    void ExitState() override { self.BossAttackController->OnEndAttack.Raise(); }

private:
    AnimationKeys GetAttackKey() const {
        // The key is tested first, so a boss without that animation makes no roll. Rolls of 91 to
        // 100 are special and 90 is still plain: 10 values out of 101.
        const bool isSpecial = self.CharacterAnimationController->ContainsKey(AnimationKeys::SpecialAttack) &&
                               GameRandom().Range(0, kHighestRoll + 1) > kHighestPlainRoll;
        return isSpecial ? AnimationKeys::SpecialAttack : AnimationKeys::Attack;
    }

    AttackTimer timer;
};

/// Runs to the healing area the first time, and only walks after that.
class FSMBossHeal final : public BossState {
public:
    using BossState::BossState;

    void EnterState() override {
        healingPoint = CurrentMap()->BossHealingArea->Position();
        Movement().Agent->avoidance = Avoidance::Off;
        Retreat();
    }

    void UpdateState() override {
        // The path can be missing before the boss is within 3 units, so it is asked for again.
        if (!Movement().Agent->HasPath()) Retreat();
        if (glm::distance(self.Position(), healingPoint) > kHealingRange) return;
        self.BossHealth->Heal();
        if (self.BossHealth->IsHealingDone()) ChangeFSM(FSMBehaviour::MoveToTarget);
    }

    // Runs however the visit ends, by death as well as by a full heal, so in both cases avoidance
    // is restored and the level rises.
    void ExitState() override {
        Movement().Agent->avoidance = Avoidance::High;
        self.SetLevel(self.GetLevel() + 1);
    }

private:
    // The level tells a first visit from later ones: a boss that starts at level 1 runs,
    // `ExitState` makes it level 2, and the next retreat is a walk.
    void Retreat() {
        if (self.GetLevel() > 1) {
            Movement().SetDestination(healingPoint);
        } else {
            Movement().SetDestinationFast(healingPoint);
        }
    }

    Vec3 healingPoint{0};
};

/// Also where the dead boss stays.
class FSMBossIdle final : public BossState {
public:
    using BossState::BossState;

    void EnterState() override { ClearPath(); }
    void ExitState() override { ClearPath(); }

    void UpdateState() override {
        if (!self.Health->IsAlive()) return;
        if (Target() != nullptr || !Movement().IsMoving()) ChangeFSM(FSMBehaviour::MoveToTarget);
    }
};

}  // namespace

void BossFSMController::CreateFSM() {
    AddState<FSMBossMoveToTarget>(FSMBehaviour::MoveToTarget);
    AddState<FSMSBossAttack>(FSMBehaviour::Attack);
    AddState<FSMBossHeal>(FSMBehaviour::Heal);
    AddState<FSMBossIdle>(FSMBehaviour::Idle);
}

void BossFSMController::ListenForDeath() {
    GetCharacterBase()->Health->OnDie.Add(this, &BossFSMController::HandleDeathFsm);
}
