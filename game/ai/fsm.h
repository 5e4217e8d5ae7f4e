#pragma once

#include <map>
#include <memory>

#include "framework/core/velmora.h"
#include "game/characters/character.h"

namespace VelmoraGames {
class GameService;
}

/// The keys of all kinds' states.
enum class FSMBehaviour {
    MoveToTarget = 0,
    MoveToRoom = 1,
    BuyHelper = 2,
    Throw = 3,
    Build = 4,
    Upgrade = 5,
    Defend = 6,
    Idle = 7,
    Heal = 8,
    Attack = 9,
};

/// One state of a character. It may ask for a change at any time; the change runs to its end at once, so the state
/// does no further work after asking.
class FSMBase : public platform::Tracked {
public:
    explicit FSMBase(CharacterBase& character) : characterBase(&character) {}

    CharacterBase* GetCharacterBase() const { return characterBase; }

    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState() = 0;

private:
    CharacterBase* characterBase;
};

/// Holds a character's states and runs the current one. Death leads to `Idle`.
class FSMControllerBase : public CharacterPart {
public:
    /// Every kind has a state for `MoveToTarget`, which stands in for any key that it lacks.
    std::map<FSMBehaviour, std::unique_ptr<FSMBase>> FSMDictionary;

    FSMControllerBase* Init(CharacterBase& owner);
    /// Leaves the current state and enters the keyed one, even if they are the same.
    void ChangeFSM(FSMBehaviour key);
    /// Null before the first change.
    FSMBase* CurrentFSM() const { return currentFSM; }
    bool IsCurrentState(FSMBehaviour key) const;
    /// Tells one visit to a state from the next.
    unsigned ChangeCount() const { return changeCount; }
    void HandleDeathFSM(IDamagable&) { ChangeFSM(FSMBehaviour::Idle); }
    VelmoraGames::GameService* GetGameService() const;

protected:
    /// Attaches the kind's death handler to its character's health.
    virtual void ListenForDeath();
    /// Enters the first state, unless the character has died while its machine was waiting to start.
    void Begin(FSMBehaviour key);

private:
    virtual void CreateFSM() = 0;
    /// Once in the object's life, however often it is pooled.
    virtual platform::Routine StartSequence();

    void AtFirstFrame() final { StartRoutine(StartSequence()); }
    void EachFrame() final;

    FSMBase* currentFSM = nullptr;
    unsigned changeCount = 0;
    VelmoraGames::CachedService<VelmoraGames::GameService> gameService;
};

/// The state machine of one kind of character.
template <class Kind>
class FSMControllerOf : public PartOf<Kind, FSMControllerBase> {
protected:
    template <class State>
    void AddState(FSMBehaviour key) {
        this->FSMDictionary[key] = std::make_unique<State>(*this->GetCharacterBase(), *this);
    }
};

/// A state of one kind of character.
template <class Kind>
class FSMStateOf : public FSMBase {
public:
    FSMStateOf(Kind& character, FSMControllerBase& machine) : FSMBase(character), self(character), machine(machine) {}

    Kind* GetCharacterBase() const { return &self; }

protected:
    void ChangeFSM(FSMBehaviour key) { machine.ChangeFSM(key); }

    Kind& self;

private:
    FSMControllerBase& machine;
};
