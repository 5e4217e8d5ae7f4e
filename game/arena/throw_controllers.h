#pragma once

#include "game/characters/character_kinds.h"

class ThrowableObject;

/// Carries a block, books its slots when the throw starts, and lets go of it at the throw clip's event.
class CharacterThrowController : public CharacterPart {
public:
    platform::SceneObject* carryPosition = nullptr;
    /// How near the door a throw must start. A larger one also makes blocks fly faster.
    float ThrowRadius = 0;
    platform::Event<> OnGetThrowable;
    /// The block has left the hands, whichever way.
    platform::Event<> OnReleaseThrowable;

    CharacterThrowController* Init(CharacterBase& owner);
    void SetCharacterBase(CharacterBase& owner) { characterBase = &owner; }

    ThrowableObject* CurrentThrowable() const { return currentThrowable; }
    bool HasCurrentThrowable() const { return CurrentThrowable() != nullptr; }
    /// From the start of the throw clip until its event; the block's slots are booked meanwhile.
    bool IsThrowing() const { return currentTargetPosition != nullptr; }

    virtual bool IsAbleToThrow() const { return DistanceToDoor() <= ThrowRadius; }
    virtual void GetThrowableObject(ThrowableObject& block);
    virtual void StartThrow();
    void ThrowObject();
    /// Sends the block back to where it was picked up, and gives back any slots that it booked.
    virtual void FailThrow();

protected:
    void AtFirstFrame() override;
    float DistanceToDoor() const;

private:
    void HandleOnCarrierDie();
    /// Empties the hands of a block that will not be thrown.
    void Drop();
    ThrowableObject& EmptyHands();

    platform::Ref<ThrowableObject> currentThrowable;
    platform::Ref<platform::SceneObject> currentTargetPosition;
};

/// Throws when the finger is lifted, and colours the room's indicator by what lifting it would do.
class PlayerThrowController final : public CharacterThrowController {
public:
    void HandleFingerUp();
    /// From the lift that throws the carried block until the block flies.
    bool IsLettingGo() const { return turn.IsRunning() || IsThrowing(); }
    /// Turns to the door first.
    void StartThrow() override;
    void GetThrowableObject(ThrowableObject& block) override;

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    platform::Routine TurnAndThrow();

    platform::RoutineHandle turn;
    platform::Ref<RoomBase> indicatedRoom;
};

/// Carries blocks only while its state machine is in `Throw`.
class OpponentThrowController final : public PartOf<Opponent, CharacterThrowController> {
private:
    void EachFrame() override;
};
