/*
 * Connects a character's hub to its sibling components, and announces its entry into a room.
 */
#include "game/characters/character.h"

#include "game/arena/character_currency.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/movement.h"

void CharacterBase::SetHasEnteredRoom(bool value) {
    hasEnteredRoom = value;
    if (value) OnEnteredRoom.Raise();
}

void CharacterBase::WhenCreated() {
    Health = GetComponent<IDamagable>();
    // `Wire` calls `Init` on what it finds without a null check, so kinds that lack this component
    // must skip it.
    if (GetComponent<::CharacterCurrencyController>()) Wire(CharacterCurrencyController, *this);
    Wire(CharacterAnimationController, *this);
    Wire(CharacterMovement, *this);
}
