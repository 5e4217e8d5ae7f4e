#include "game/ai/fsm.h"

using namespace platform;

FSMControllerBase* FSMControllerBase::Init(CharacterBase& owner) {
    characterBase = &owner;
    CreateFSM();
    return this;
}

void FSMControllerBase::ChangeFSM(FSMBehaviour key) {
    if (currentFSM != nullptr) currentFSM->ExitState();
    ++changeCount;
    currentFSM = FSMDictionary.at(FSMDictionary.contains(key) ? key : FSMBehaviour::MoveToTarget).get();
    currentFSM->EnterState();
}

bool FSMControllerBase::IsCurrentState(FSMBehaviour key) const {
    const auto found = FSMDictionary.find(key);
    return found != FSMDictionary.end() && found->second.get() == currentFSM;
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
