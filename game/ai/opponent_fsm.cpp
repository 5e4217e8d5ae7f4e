/*
 * Gives an opponent its behaviours as states that CreateFSM registers and StartSequence sets
 * going. On entry a state usually sets a destination, and some subscribe to an event; after that
 * they poll in Update, wait for the event, or both. A state ends by naming its successor through
 * ChangeFSM, or by leaving the choice to the decision controller through Decide or CannotStart.
 * All of them steer the same movement component, so a state that neither clears nor replaces the
 * destination passes it on to its successor.
 */
#include "game/ai/opponent_fsm.h"

#include "game/ai/opponent_decisions.h"
#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/map_controller.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_selection_handler.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/facing.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"

using namespace platform;

namespace {

constexpr float kStartDelay = 3;
constexpr float kTurnRate = 10;

// Seconds after which a behaviour gives up.
constexpr double kBuildTimeLimit = 6;
constexpr double kDefendTimeLimit = 4;
constexpr double kAttackTimeLimit = 7;

/// The words in which an opponent's states are written.
class OpponentState : public FSMStateOf<Opponent> {
public:
    using FSMStateOf::FSMStateOf;

    // Final, so that no state can bypass the check: while a decision waits for its frame, Update
    // is not run and cannot cause a second change. Event handlers such as HandleOnBuilt do not
    // pass through here and still act.
    void UpdateState() final {
        if (!self.OpponentDecisionController->IsDecisionPending()) Update();
    }

protected:
    virtual void Update() {}

    RoomBase& Room() const { return *self.CharactersRoom; }
    CharacterThrowController& Hands() const { return *self.CharacterThrowController; }
    IDamagable* Target() const { return self.OpponentWeaponController->CurrentTarget(); }
    // Arrival is inferred from standing still, not from the distance to the destination.
    bool HasArrived() const { return !self.GetCharacterMovement()->IsMoving(); }
    void WalkTo(Vec3 point) { self.GetCharacterMovement()->SetDestination(point); }
    void ClearPath() { self.CharacterMovement->Agent->ResetPath(); }
    void Decide() { self.OpponentDecisionController->DecideNextBehaviour(); }
    /// Decides in the next frame, and does nothing until then.
    void CannotStart() { self.OpponentDecisionController->DecideNextFrame(); }
};

/// Heads for its reserved room, or for the first empty one if someone else gets there first.
class FSMOpponentMoveToRoom final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override { HeadFor(Room()); }
    void ExitState() override { ClearPath(); }

private:
    void Update() override {
        const CharacterBase* owner = Room().RoomsCharacter;
        // Until the room has an owner the opponent stays in this state, even if it has already
        // arrived.
        if (owner == nullptr) return;
        if (owner != &self && !targetRoom->RoomSelectionHandler->IsRoomEmpty()) {
            if (RoomBase* empty = CurrentMap()->FindEmptyRoom()) {
                HeadFor(*empty);
            } else {
                // No room is empty, so it stops but stays in this state, and the search is
                // repeated at each update.
                ClearPath();
            }
        } else if (HasArrived()) {
            Decide();
        }
    }

    void HeadFor(RoomBase& room) {
        // Both pointers move together, so that Room() in the next update, and in later states,
        // means the new room and not the one that was lost.
        self.CharactersRoom = targetRoom = &room;
        WalkTo(room.Position());
    }

    RoomBase* targetRoom = nullptr;
};

/// Fetches a block, carries it to the door and throws it.
class FSMOpponentThrow final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        // A throw may still be running from an earlier visit. The block is then still in hand, and
        // Update waits for the hands to empty before it fetches another.
        hasThrown = Hands().IsThrowing();
        if (!Hands().HasCurrentThrowable()) {
            GetClosestThrowable();
        } else if (!hasThrown) {
            // Waiting for a throw that was never started would last for ever.
            HandleGetThrowable();
        }
    }

    void ExitState() override { Hands().OnGetThrowable.Remove(this, &FSMOpponentThrow::HandleGetThrowable); }

private:
    void Update() override {
        // Two phases: while hasThrown is set, it waits for the old block to leave the hands; after
        // that, it waits until the block it fetched can be thrown.
        if (hasThrown) {
            if (!Hands().HasCurrentThrowable()) GetClosestThrowable();
        } else if (Hands().IsAbleToThrow()) {
            Hands().StartThrow();
            ClearPath();
            // Decide comes last because it may leave this state; the throw has been started and
            // the path cleared by then.
            Decide();
        }
    }

    /// Sets off for the next block, unless there is an enemy to see to first.
    void GetClosestThrowable() {
        if (Target() != nullptr) return ChangeFSM(FSMBehaviour::Attack);
        const RoomThrowablesHandler& blocks = *Room().RoomThrowablesHandler;
        ThrowableObject* block = blocks.GetClosestThrowable();
        // The last one came back, so it did not fit; the smallest is the likeliest to.
        if (block != nullptr && block == lastThrowable) block = blocks.GetClosestThrowable(SnapSize::OneXOne);
        // Nothing was subscribed or sent walking yet, so the state can simply wait for the new
        // decision.
        if (block == nullptr) return CannotStart();

        // EnterState does not clear this, so the comparison above also covers a block chosen
        // before the latest entry.
        lastThrowable = block;
        WalkTo(block->Position());
        // Lasts for one pick-up. ExitState removes it in case the state is left before the block
        // is reached, as the handler would otherwise redirect a later behaviour to the door.
        Hands().OnGetThrowable.AddOnce(this, &FSMOpponentThrow::HandleGetThrowable);
        hasThrown = false;
    }

    void HandleGetThrowable() { WalkTo(Room().DoorPosition->Position()); }

    bool hasThrown = false;
    Ref<ThrowableObject> lastThrowable;
};

/// Stands on the next build spot until it is built.
class FSMOpponentBuild final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        currentBuildable = self.OpponentBuildController->SetBuildable();
        // currentBuildable is null here, which is why ExitState tests it before it unsubscribes.
        if (!currentBuildable) return CannotStart();
        ClearPath();
        WalkTo(currentBuildable->Position());
        currentBuildable->OnBuilt.Add(this, &FSMOpponentBuild::HandleOnBuilt);
        lastChangeTime = Now();
    }

    void ExitState() override {
        if (currentBuildable) currentBuildable->OnBuilt.Remove(this, &FSMOpponentBuild::HandleOnBuilt);
    }

private:
    void Update() override {
        // Entered at second 20, it gives up in the first update after second 26. Defend follows
        // directly, without a question to the decision rule.
        if (Now() > lastChangeTime + kBuildTimeLimit) ChangeFSM(FSMBehaviour::Defend);
    }

    // Runs inside the spot's Build(), after the spot has left the room's list, so the decision
    // already sees the shorter list.
    void HandleOnBuilt() { Decide(); }

    Ref<BuildableObjectBase> currentBuildable;
    double lastChangeTime = 0;
};

/// Stands on any upgrade spot, for as long as it takes.
class FSMOpponentUpgrade final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        spot = Room().RoomUpgradableHandler->GetRandomUpgradable();
        if (!spot) return CannotStart();
        WalkTo(spot->Position());
        spot->OnUpgrade.Add(this, &FSMOpponentUpgrade::HandleOnUpgrade);
    }

    void ExitState() override {
        if (spot) spot->OnUpgrade.Remove(this, &FSMOpponentUpgrade::HandleOnUpgrade);
    }

private:
    // Update is not overridden, so this event is the only thing within the state that ends a visit
    // which could start.
    void HandleOnUpgrade() { Decide(); }

    Ref<UpgradableObjectBase> spot;
};

/// Stands on the helper platform's buy spot, for as long as it takes.
class FSMOpponentBuyHelper final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        const HelperPlatformController* platform = Room().HelperPlatformController;
        tank = platform != nullptr ? platform->HelperPlatformBuyController : nullptr;
        // A missing platform and a full one end alike. In the second case tank stays set although
        // nothing was subscribed, so Remove in ExitState must accept a handler that was never
        // added.
        if (!tank || tank->HasReachedMaxCapacity()) return CannotStart();
        tank->OnHelperBought.Add(this, &FSMOpponentBuyHelper::HandleHelperBought);
        WalkTo(tank->Position());
    }

    void ExitState() override {
        if (tank) tank->OnHelperBought.Remove(this, &FSMOpponentBuyHelper::HandleHelperBought);
    }

private:
    void HandleHelperBought() { Decide(); }

    Ref<HelperPlatformBuyController> tank;
};

/// Goes to the nearest defend point, to attack from there.
class FSMOpponentDefend final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        const auto distance = [this](auto* point) { return glm::distance(point->Position(), self.Position()); };
        // The smallest distance wins, and the first of equals. The room must have at least one
        // defend point, since std::ranges::min has no result for an empty range.
        WalkTo(std::ranges::min(Room().RoomTargets->DefendPoints, {}, distance)->Position());
        lastChangeTime = Now();
    }

    void ExitState() override {}

private:
    void Update() override {
        // The limit is tested before arrival. Entered at second 10, an opponent that arrives at 13
        // attacks, while one that is still walking just after 14 decides anew.
        if (Now() > lastChangeTime + kDefendTimeLimit) {
            Decide();
        } else if (HasArrived()) {
            ChangeFSM(FSMBehaviour::Attack);
        }
    }

    double lastChangeTime = 0;
};

/// Faces its target and fires, without setting a destination.
class FSMOpponentAttack final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        // endTime is left unset on this path; that does no harm, because Update is held back while
        // the decision is pending.
        if (Target() == nullptr) return CannotStart();
        endTime = Now() + kAttackTimeLimit;
    }

    void ExitState() override {}

private:
    void Update() override {
        if (Now() > endTime || Target() == nullptr) return Decide();
        // With a block in hand it neither fires nor turns, but the time limit and the loss of the
        // target still end the state.
        if (Hands().HasCurrentThrowable()) return;
        self.OpponentWeaponController->Fire();
        // The target is asked for again, because the one tested above may be gone once Fire has
        // run.
        if (Target() != nullptr) FacePoint(self.Object(), Target()->OwnerPosition(), kTurnRate);
    }

    double endTime = 0;
};

/// Where the dead stay. The living face their door until there is something to attack.
class FSMOpponentIdle final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override { ClearPath(); }
    void ExitState() override { ClearPath(); }

private:
    void Update() override {
        // The dead go no further, so nothing in this state can send them into another behaviour.
        if (!self.Health->IsAlive()) return;
        if (Target() != nullptr) return ChangeFSM(FSMBehaviour::Attack);
        TurnToward(self.Object(), Room().Object().Rotation(), kTurnRate);
    }
};

/// Chases its target. It is only the fallback: no behaviour leads here.
class FSMOpponentMoveToTarget final : public OpponentState {
public:
    using OpponentState::OpponentState;

    void EnterState() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        WalkTo(Target()->OwnerPosition());
    }

    void ExitState() override { ClearPath(); }

private:
    void Update() override {
        if (Target() == nullptr) return ChangeFSM(FSMBehaviour::Idle);
        // Tested before the destination is renewed, so it judges the walk to the point where the
        // target was at the previous update.
        if (HasArrived()) return Decide();
        WalkTo(Target()->OwnerPosition());
    }
};

}  // namespace

// A behaviour that ChangeFSM, Begin or the decision rule may name needs its state here.
void OpponentFSMController::CreateFSM() {
    AddState<FSMOpponentMoveToRoom>(FSMBehaviour::MoveToRoom);
    AddState<FSMOpponentThrow>(FSMBehaviour::Throw);
    AddState<FSMOpponentBuild>(FSMBehaviour::Build);
    AddState<FSMOpponentUpgrade>(FSMBehaviour::Upgrade);
    AddState<FSMOpponentBuyHelper>(FSMBehaviour::BuyHelper);
    AddState<FSMOpponentDefend>(FSMBehaviour::Defend);
    AddState<FSMOpponentAttack>(FSMBehaviour::Attack);
    AddState<FSMOpponentIdle>(FSMBehaviour::Idle);
    AddState<FSMOpponentMoveToTarget>(FSMBehaviour::MoveToTarget);
}

Routine OpponentFSMController::StartSequence() {
    co_await Seconds(kStartDelay);
    Begin(FSMBehaviour::MoveToRoom);
    // Death is listened for only once the first behaviour has begun, not during the delay before
    // it.
    ListenForDeath();
}
