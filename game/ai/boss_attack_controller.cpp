/*
 * Chooses what the boss attacks and works out the damage of its attacks. A timer asks for a new
 * target at intervals, and in between a missing target is replaced from the current room. The
 * random pick moves that room, and the attacks read the current target to size their damage.
 */
#include "game/ai/boss_attack_controller.h"

#include "framework/core/extensions.h"
#include "game/arena/barricade.h"
#include "game/arena/map_controller.h"
#include "game/arena/room_targets.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/boss_widgets.h"
#include "platform/physics/collider.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

// Fractions of a maximum health.
constexpr float kNormalHitOnCharacter = 0.33f;
// Three of these add up to 1.02 of a maximum, while three normal hits reach just 0.99.
constexpr float kSpecialHitOnCharacter = 0.34f;
constexpr float kSpecialHitOnBlock = 0.04f;

bool IsCharacter(const IDamagable* target) {
    return target != nullptr && target->OwnerObject().GetComponent<CharacterBase>() != nullptr;
}

}  // namespace

void BossAttackController::AtFirstFrame() {
    FindNewTarget();
    // Starts the timer here, so the next timed change comes a full ChangeRate later.
    lastChangeTime = Now();
}

void BossAttackController::EachFrame() {
    if (Now() > lastChangeTime + ChangeRate) {
        lastChangeTime = Now();
        FindNewTarget();
    }
    if (CurrentTarget() == nullptr) FindNewTargetInCurrentRoom();
}

void BossAttackController::SetRandomTarget() {
    RoomBase* playersRoom = CurrentPlayer()->CharactersRoom;
    // The player's room is used until a pick has found a target; after that the room is drawn at
    // random, and may be the player's again.
    currentRoom = targetIndex <= 0 ? playersRoom : VelmoraExtensions::GetRandom(CurrentMap()->Rooms);

    const RoomTargets& targets = *currentRoom->RoomTargets;
    SetCurrentTarget(currentRoom->RoomBarricade->IsBarricadeClosed() ? targets.GetClosestDamagableDiscarded(Position())
                                                                     : targets.GetCharacterDamagable(Position()));
    // The index stays as it was, so a first pick that fails is tried in the player's room again.
    // The room has already changed, though, and the search in EachFrame uses the new one.
    if (CurrentTarget() == nullptr) return;

    if (BossHealthUI* display = CurrentLevel()->BossHealthUI) display->SetActivateBossAlert(currentRoom == playersRoom);
    ++targetIndex;
    GetCharacterBase()->CurrentTargetCharacter = currentRoom->RoomsCharacter;
}

void BossAttackController::FindNewTargetInCurrentRoom() {
    if (currentRoom) SetCurrentTarget(currentRoom->RoomTargets->GetClosestDamagableDiscarded(Position()));
}

void BossAttackController::RemoveTarget(IDamagable&) {
    // Cleared first, so that the old target is not kept when there is no current room to search.
    SetCurrentTarget(nullptr);
    FindNewTargetInCurrentRoom();
}

float BossAttackController::NormalDamage() const {
    // A character's loss does not depend on the boss's level: with a maximum of 200 it is 66.
    // Other targets take the damage set for the level.
    if (IsCharacter(CurrentTarget())) return kNormalHitOnCharacter * CurrentTarget()->MaxHealth;
    return GetCharacterBase()->GetCharacterSo()->Damage(characterBase->GetLevel());
}

void BossAttackController::HandleAttackAnimation() {
    if (IDamagable* target = CurrentTarget()) target->TakeDamage(NormalDamage());
}

template <class DamageRule>
void BossAttackController::HitArea(DamageRule damageFor) {
    const int count = OverlapSphere(Position(), specialAttackRange, targetLayers, specialAttackTargets);
    // Just the first count entries belong to this sweep.
    for (const Collider* collider : std::span(specialAttackTargets).first(count)) {
        auto* victim = collider->GetComponent<IDamagable>();
        // The sphere is centred on the boss, so its own object has to be left out.
        if (victim != nullptr && &victim->OwnerObject() != &Object()) victim->TakeDamage(damageFor(*victim));
    }
}

void BossAttackController::SpecialAttack() {
    HitArea([this](const IDamagable& victim) {
        // A block with a maximum of 500 loses 20.
        if (!IsCharacter(&victim)) return kSpecialHitOnBlock * victim.MaxHealth;
        return kSpecialHitOnCharacter * (CurrentTarget() != nullptr ? *CurrentTarget() : victim).MaxHealth;
    });
}

void BossAttackController::HeavySpecialAttack() {
    // The victim is ignored: the amount follows from the current target.
    HitArea([this](const IDamagable&) { return NormalDamage(); });
}
