#pragma once

#include "game/arena/thrower.h"
#include "game/characters/character.h"

class BossAttackController;
class BossFSMController;
class BossHealth;
class BossMovement;
class EnemyHealth;
class EnemyMovement;
class FSMControllerSimpleEnemy;
class HelperFSMController;
class HelperHealth;
class HelperMovement;
class HelperWeaponController;
class OpponentAnimationController;
class OpponentBuildController;
class OpponentCurrencyController;
class OpponentDecisionController;
class OpponentFSMController;
class OpponentHealth;
class OpponentMovement;
class OpponentWeaponController;
class PlayerAnimationController;
class PlayerCurrencyController;
class PlayerHealth;
class PlayerMovement;
class PlayerWeaponController;
class SimpleEnemyAttackController;

/// The character that the joystick steers.
class Player final : public CharacterBase, public IThrower {
public:
    ::PlayerHealth* PlayerHealth = nullptr;
    ::PlayerWeaponController* PlayerWeaponController = nullptr;

    PlayerMovement* GetCharacterMovement() const;
    PlayerCurrencyController* GetCharacterCurrencyController() const;
    PlayerAnimationController* GetPlayerAnimationController() const;

private:
    void WhenCreated() override;
};

/// A character whose corpse touches nothing.
class CollidingCharacter : public CharacterBase {
public:
    void DisableAllColliders(IDamagable& dying);

protected:
    void WhenCreated() override;

private:
    void WhenEnabled() override;

    std::vector<platform::Collider*> allColliders;
};

/// A computer-controlled rival, who holds a room as the player does.
class Opponent final : public CollidingCharacter, public IThrower {
public:
    ::OpponentHealth* OpponentHealth = nullptr;
    ::OpponentWeaponController* OpponentWeaponController = nullptr;
    OpponentFSMController* OpponentFsmController = nullptr;
    ::OpponentBuildController* OpponentBuildController = nullptr;
    ::OpponentDecisionController* OpponentDecisionController = nullptr;

    OpponentMovement* GetCharacterMovement() const;
    OpponentAnimationController* GetCharacterAnimationController() const;
    OpponentCurrencyController* GetCharacterCurrencyController() const;

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
};

/// A bought tank that guards a post in its room.
class Helper final : public CharacterBase {
public:
    ::HelperHealth* HelperHealth = nullptr;
    HelperFSMController* HelperFsmController = nullptr;
    ::HelperWeaponController* HelperWeaponController = nullptr;
    /// Its post; each life begins without one.
    platform::Ref<platform::SceneObject> MoveTargetPosition;

    HelperMovement* GetCharacterMovement() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override { MoveTargetPosition = nullptr; }
};

/// The giant that goes from room to room.
class Boss final : public CharacterBase {
public:
    BossFSMController* BossFsmController = nullptr;
    ::BossHealth* BossHealth = nullptr;
    ::BossAttackController* BossAttackController = nullptr;
    /// The owner of the room that it is attacking.
    platform::Ref<CharacterBase> CurrentTargetCharacter;

    const EnemySO* GetCharacterSo() const;
    BossMovement* GetCharacterMovement() const;

private:
    void WhenCreated() override;
};

/// One of a wave.
class SimpleEnemy final : public CollidingCharacter {
public:
    /// Seconds after its spawn for which the rest of the game takes no notice of it.
    static constexpr float kSettleTime = 0.1f;

    ::EnemyHealth* EnemyHealth = nullptr;
    FSMControllerSimpleEnemy* FsmControllerSimpleEnemy = nullptr;
    ::SimpleEnemyAttackController* SimpleEnemyAttackController = nullptr;

    const EnemySO* GetCharacterSo() const;
    EnemyMovement* GetCharacterMovement() const;

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
};
