#pragma once

#include "game/characters/damagable.h"
#include "game/characters/level_scaling.h"

class AnimationControllerBase;
class CharacterCurrencyController;
class CharacterMovement;
class RoomBase;

/// What every kind of character is configured with.
struct CharacterSO : platform::Record {
    int MaxLevel = 5;
};

/// A wave enemy's or a boss's blows, by formula or from tables.
struct EnemySO final : CharacterSO, AttackScaling {
    bool setByHand = false;
    std::vector<float> DefaultDamages;  ///< From level 1 on.
    std::vector<float> AttackRates;

    float Damage(int level) const { return setByHand ? NearestEntry(DefaultDamages, level - 1) : GetDamage(level); }
    float AttackRate(int level) const {
        return setByHand ? NearestEntry(AttackRates, level - 1) : GetAttackRate(level);
    }
};

/// The hub of a character: it wires its sibling components, and everything else reaches them through it.
class CharacterBase : public platform::Component {
public:
    const CharacterSO* CharacterSo = nullptr;
    /// Reserved, claimed or assigned; see `HasEnteredRoom` for whether it is the character's own.
    platform::Ref<RoomBase> CharactersRoom;
    float DeadTime = 0;  ///< How long it survived, in seconds.
    platform::Event<> OnEnteredRoom;

    IDamagable* Health = nullptr;
    ::CharacterMovement* CharacterMovement = nullptr;
    AnimationControllerBase* CharacterAnimationController = nullptr;
    ::CharacterCurrencyController* CharacterCurrencyController = nullptr;  ///< Null for kinds without money.

    int GetLevel() const { return level; }
    void SetLevel(int value) { level = std::min(value, CharacterSo->MaxLevel); }
    bool HasEnteredRoom() const { return hasEnteredRoom; }
    void SetHasEnteredRoom(bool value);

protected:
    void WhenCreated() override;

    /// Finds a sibling and hands it its owner.
    template <class Part, class Owner>
    static void Wire(Part*& part, Owner& owner) {
        part = owner.template GetComponent<Part>();
        part->Init(owner);
    }

private:
    int level = 1;
    bool hasEnteredRoom = false;
};

/// A sibling of a character's hub.
class CharacterPart : public platform::Component {
public:
    CharacterBase* GetCharacterBase() const { return characterBase; }

protected:
    CharacterBase* characterBase = nullptr;
};

/// A `Part` that belongs to one kind of character, and sees its owner as that kind.
template <class Kind, class Part>
class PartOf : public Part {
public:
    using Part::Part;

    Kind* GetCharacterBase() const { return dynamic_cast<Kind*>(Part::GetCharacterBase()); }
};
