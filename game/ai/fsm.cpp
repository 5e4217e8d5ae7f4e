/*
 * Swaps and runs a character's states: a change leaves the old state, picks the new one by key and
 * enters it within the same call, and each frame updates whichever is current.
 */
#include "game/ai/fsm.h"

#include "framework/core/game_service.h"

using namespace platform;

FSMControllerBase* FSMControllerBase::Init(CharacterBase& owner) {
    characterBase = &owner;
    // Needs the owner set first, as the states are built from it.
    CreateFSM();
    return this;
}

void FSMControllerBase::ChangeFSM(FSMBehaviour key) {
    if (currentFSM != nullptr) currentFSM->ExitState();
    ++changeCount;
    auto found = FSMDictionary.find(key);
    if (found == FSMDictionary.end()) found = FSMDictionary.find(FSMBehaviour::MoveToTarget);
    // A machine without the fallback has nothing to enter, and stands still.
    FSMBase* next = found != FSMDictionary.end() ? found->second.get() : nullptr;
    // Set before `EnterState`, which may itself ask for a change: the inner call then leaves the
    // right state, and nothing overwrites its choice on the way out.
    currentFSM = next;
    if (next != nullptr) next->EnterState();
}

// False for a key without a state, even while `MoveToTarget` stands in for it.
bool FSMControllerBase::IsCurrentState(FSMBehaviour key) const {
    const auto found = FSMDictionary.find(key);
    return found != FSMDictionary.end() && found->second.get() == currentFSM;
}

VelmoraGames::GameService* FSMControllerBase::GetGameService() const {
    return gameService.Get();
}

void FSMControllerBase::ListenForDeath() {
    characterBase->Health->OnDie.Add(this, &FSMControllerBase::HandleDeathFSM);
}

void FSMControllerBase::Begin(FSMBehaviour key) {
    ChangeFSM(characterBase->Health->IsAlive() ? key : FSMBehaviour::Idle);
}

Routine FSMControllerBase::StartSequence() {
    ListenForDeath();
    co_await NextFrame();
    Begin(FSMBehaviour::MoveToTarget);
}

void FSMControllerBase::EachFrame() {
    if (currentFSM != nullptr) currentFSM->UpdateState();
}
