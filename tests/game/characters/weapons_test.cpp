/*
 * Arms the player, the rival and a helper, and checks who is hit, how often, and who is paid for
 * the kill. Equip selects a weapon and opens its record for tuning; Launch sends a bullet without
 * waiting for the weapon to aim. Tests that use Launch shrink the trigger radius to 1, so that the
 * pistol stays silent and the wounds come from the launched bullets. The shelf tests at the end
 * check that upgrades, shown models and the weapon in hand keep step.
 */
#include "game/arena/room_throwables_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/arena/throwable_object.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/held_weapons.h"
#include "game/characters/projectiles.h"
#include "game/characters/weapon_controllers.h"
#include "game/characters/weapon_shelf_controller.h"
#include "platform/device/haptics.h"
#include "platform/scene/object_pool.h"
#include "tests/game/characters/combat_test.h"

using namespace platform;

namespace {

class WeaponTest : public CombatTest {
protected:
    static CharacterWeaponController& Weapons() { return *ThePlayer().PlayerWeaponController; }

    /// Hands a character its weapon of that kind, and gives the record to tune.
    template <class Kind>
    static WeaponSO& Equip(CharacterWeaponController& holder = Weapons()) {
        // The holder must carry that kind, as a failed search gives an index one past the end of
        // the list.
        const auto found = std::ranges::find_if(holder.weapons, [](auto* each) { return dynamic_cast<Kind*>(each); });
        holder.SetCurrentWeapon(static_cast<int>(found - holder.weapons.begin()));
        return Tune(holder.CurrentWeapon->WeaponAttackController->WeaponSo);
    }

    /// A bullet of the player's pistol, which must be equipped.
    static Bullet& Launch(Vec3 from, Vec3 toward, float damage) {
        const WeaponSO& record = *Weapons().CurrentWeapon->WeaponAttackController->WeaponSo;
        Bullet& bullet = Pool().Take(record.BulletTemplate, {.position = from + kUp});
        // The bullet gets its weapon before it sets off, so that a kill can be credited to the
        // weapon's owner.
        bullet.WeaponBase = Weapons().CurrentWeapon;
        // The speed is 50 units a second, so a bullet that hits nothing covers 100 units in two
        // seconds.
        bullet.OnSpawn(50, toward, damage);
        return bullet;
    }

    static bool IsWeaponShown() { return Weapons().CurrentWeapon->Object().IsActive(); }
};

TEST_F(WeaponTest, EachWeaponKillsNearAndFarAndEachGunEarnsOneUnitAKill) {
    ASSERT_EQ(Weapons().weapons.size(), 7);
    SetEnemyHealth(10);
    frameTime = 1.0 / 30;
    for (int index = 0; index < 7; ++index) {
        Weapons().SetCurrentWeapon(index);
        const WeaponBase* weapon = Weapons().CurrentWeapon;
        // The flame thrower is the one kind here whose kills earn nothing.
        const bool isGun = dynamic_cast<const FlameThrowerWeapon*>(weapon) == nullptr;
        for (const float distance : {1.2f, weapon->WeaponAttackController->WeaponSo->TriggerRadius - 0.1f}) {
            SCOPED_TRACE(testing::Message() << "weapon " << index << " at " << distance);
            const int money = Money();
            const SimpleEnemy& enemy = SpawnEnemy(At(0, distance));
            EXPECT_TRUE(RunUntil([&] { return !enemy.Health->IsAlive(); }));
            // Waits a moment after the death, so that a late or double payment would show in the
            // count.
            Run(0.5);
            EXPECT_EQ(Money() - money, isGun ? 1 : 0);
        }
    }
}

TEST_F(WeaponTest, GunFiresAtItsUsersLevelAndEachShotIsFelt) {
    const SimpleEnemy& enemy = SpawnEnemy(At(0, 4));
    WeaponSO& pistol = Equip<Pistol>();
    SetAttack(pistol, 1, 1);
    pistol.damageIncreaseMultiplier = pistol.attackRateDecreaseMultiplier = 1;
    pistol.damageIncreaseAmount = 2;
    pistol.attackRateDecreaseAmount = 0.25f;
    // At level 2 the damage is 1 + 2 * 2 = 5 and the interval 1 - 2 * 0.25 = 0.5 seconds.
    ThePlayer().SetLevel(2);
    int buzzes = 0;
    Haptics().OnVibration.Add(&probe, [&] { ++buzzes; });

    // Shots fall at about 0, 0.5, 1 and 1.5 seconds. Stopping at 1.9 keeps the fifth out, so four
    // shots of 5 make 20.
    Run(1.9);
    EXPECT_EQ(Wounds(enemy), 4 * 5);
    EXPECT_EQ(buzzes, 4);
}

TEST_F(WeaponTest, AimsAtWhatIsInRangeButShootsOnlyAtWhatIsInFront) {
    SimpleEnemy& enemy = SpawnEnemy(At(0, 5.1f));
    // The enemy stands at 5.1, just beyond this radius, so the player goes on holding the weapon
    // in its running pose.
    Equip<Pistol>().TriggerRadius = 5;
    Run(0.3);
    EXPECT_FALSE(Weapons().HasCurrentTarget());
    EXPECT_TRUE(IsPlaying(ThePlayer(), "HoldPistol"));
    EXPECT_EQ(Weapons().CurrentWeapon->Object().Parent(), Weapons().defaultWeaponRunParent);

    // Without the weapon's radius the enemy counts as in range, which separates having a target
    // from being allowed to shoot at it.
    Weapons().useWeaponRadius = false;
    ThePlayer().Object().SetRotation(Yaw(42));
    Run(1);
    EXPECT_EQ(Weapons().CurrentTarget(), enemy.Health);
    EXPECT_TRUE(IsPlaying(ThePlayer(), "AimPistol"));
    EXPECT_EQ(Weapons().CurrentWeapon->Object().Parent(), Weapons().defaultWeaponUseParent);
    EXPECT_EQ(Wounds(enemy), 0);

    // One degree decides: at 42 the player aims but holds its fire, and at 41 it shoots.
    ThePlayer().Object().SetRotation(Yaw(41));
    Run(0.3);
    EXPECT_GT(Wounds(enemy), 0);
}

TEST_F(WeaponTest, BulletPassesAllButEnemiesAndIsGoodForAnotherShot) {
    const SimpleEnemy& enemy = SpawnEnemy(At(4, 0));
    Equip<Pistol>().TriggerRadius = 1;
    Bullet& bullet = Launch(At(0, -3), At(0, 3), 7);
    EXPECT_TRUE(HappensAfter(2, [&] { return !bullet.Object().IsActive(); }));
    // From -3, two seconds at 50 units a second lead to 97. The bullet got there through the
    // player without harming it.
    EXPECT_NEAR(bullet.Position().z, At(0, 97).z, 2);
    EXPECT_EQ(Wounds(ThePlayer()), 0);

    // Must be the same bullet again, now with damage 3, so a leftover 7 from its first flight
    // would show.
    ASSERT_EQ(&Launch(At(-3, 0), enemy.Position(), 3), &bullet);
    Run(1);
    EXPECT_EQ(Wounds(enemy), 3);

    // The two seconds of the life that was cut short do not end the next.
    ASSERT_EQ(&Launch(At(0, -3), At(0, 3), 7), &bullet);
    // A clock left over from the launch before would end this flight after about one second, since
    // Run(1) has used up the other.
    EXPECT_TRUE(HappensAfter(2, [&] { return !bullet.Object().IsActive(); }));
}

TEST_F(WeaponTest, OnlyTheBulletThatKillsIsPaid) {
    // The boss, as its corpse still stops bullets.
    const Boss& boss = SpawnStillBoss(At(0, 5));
    Equip<Pistol>().TriggerRadius = 1;
    const int money = Money();
    // Each bullet takes half the health: the first wounds, the second kills, and the third strikes
    // the corpse and must not be paid.
    for (int i = 0; i < 3; ++i) Launch(At(0, 0), boss.Position(), boss.Health->MaxHealth / 2);
    Run(0.3);
    EXPECT_FALSE(boss.Health->IsAlive());
    EXPECT_EQ(Money(), money + 1);
}

TEST_F(WeaponTest, HitsThatTheBossShrugsOffWhileItHealsPayNothing) {
    Boss& boss = SpawnStillBoss(At(0, 5));
    boss.SetLevel(1);
    Equip<Pistol>().TriggerRadius = 1;
    // Leaves the boss with 1 health, so any of the bullets of 5 would kill it if the healing did
    // not shield it.
    boss.Health->TakeDamage(boss.Health->MaxHealth - 1);
    Send(boss, FSMBehaviour::Heal);
    const int money = Money();
    for (int i = 0; i < 3; ++i) Launch(At(0, 0), boss.Position(), 5);
    Run(0.3);
    EXPECT_TRUE(boss.Health->IsAlive());
    EXPECT_EQ(Money(), money);
}

TEST_F(WeaponTest, FlameWarmsUpOnceForTargetsInARowAndThenBurnsEveryFrame) {
    SimpleEnemy& first = SpawnEnemy(At(0, 3));
    SimpleEnemy& second = SpawnEnemy(At(0, 5));
    // An interval of 0 means a hit in each frame, here of 0.5.
    SetAttack(Equip<FlameThrowerWeapon>(), 0.5f, 0);
    const ParticleSystem& flame =
        *Weapons().CurrentWeapon->GetComponent<FlameThrowerWeaponAttackController>()->particle;
    EXPECT_TRUE(HappensAfter(1.03, [&] { return Wounds(first) > 0; }));
    EXPECT_TRUE(flame.IsPlaying());

    Kill(first);
    Step(10);
    // Ten frames of 0.5 make 5, so not one frame was lost to a second warm-up when the target
    // changed.
    EXPECT_EQ(Wounds(second), 5);
    Kill(second);
    Step(2);
    EXPECT_FALSE(flame.IsPlaying());

    const SimpleEnemy& third = SpawnEnemy(At(0, 4));
    Run(0.9);
    // Once the flame has gone out, a new target needs a new warm-up. The bound lets through one
    // frame's burn at most.
    EXPECT_LE(Wounds(third), 0.5f);
    Run(0.3);
    EXPECT_GT(Wounds(third), 0.5f);
}

TEST_F(WeaponTest, FlameThrowersGripEndsWithItButItsParentsLast) {
    Equip<FlameThrowerWeapon>();
    Step();
    EXPECT_TRUE(IsPlaying(ThePlayer(), "HoldFlame"));
    const WeaponBase& flameThrower = *Weapons().CurrentWeapon;

    Equip<UziWeapon>();
    // An index one past the last weapon must not leave the player empty-handed.
    Weapons().SetCurrentWeapon(static_cast<int>(Weapons().weapons.size()));
    Step();
    EXPECT_FALSE(flameThrower.Object().IsActive());
    EXPECT_TRUE(IsWeaponShown());
    EXPECT_TRUE(IsPlaying(ThePlayer(), "HoldGun"));
    // The pose changes with the weapon, but the weapon still hangs from the parent that the flame
    // thrower brought in.
    EXPECT_EQ(Weapons().CurrentWeapon->Object().Parent(), Weapons().flamethrowerWeaponRunParent);
}

TEST_F(WeaponTest, ArmedPlayerKeepsItsBlockAndHoldsItsFire) {
    Equip<Pistol>();
    PickUp(SnapSize::OneXOne);
    Teleport(ThePlayer(), At(0, 0));
    const SimpleEnemy& enemy = SpawnEnemy(At(0, 4));
    Run(1);
    EXPECT_TRUE(Hands().HasCurrentThrowable());
    // A carried block hides the weapon and stops it from firing, though the enemy is within reach
    // all the while.
    EXPECT_FALSE(IsWeaponShown());
    EXPECT_EQ(Wounds(enemy), 0);

    // Emptying the hands is enough to bring the weapon back, without equipping it again.
    Hands().FailThrow();
    Run(0.3);
    EXPECT_TRUE(IsWeaponShown());
    EXPECT_GT(Wounds(enemy), 0);
}

TEST_F(WeaponTest, OpponentPutsItsBlockBackToShootAndKeepsItsOwnKillMoney) {
    Opponent& opponent = Rival();
    SetAttack(Equip<Pistol>(*opponent.OpponentWeaponController), 50, 0.3f);
    SetMoney(0, opponent);
    // Switched off, its hands no longer insist on the state in which it throws.
    Hands(opponent).SetEnabled(false);
    opponent.CanTakeThrowable = true;
    const ThrowableObject& block = *Supply(RivalsRoom()).GetClosestThrowable();
    // The block must be ready to be taken before the opponent is put on top of it, or the pick-up
    // checked below would not happen.
    ASSERT_TRUE(RunUntil([&] { return block.IsInteractable; }));
    Teleport(opponent, block.Position());
    ASSERT_TRUE(Hands(opponent).HasCurrentThrowable());

    // Placed straight ahead, because a weapon shoots only at what is in front of its holder.
    const SimpleEnemy& enemy = SpawnEnemy(opponent.Position() + opponent.Object().Forward() * 4.0f);
    Step();
    // The block has to be gone after a single frame with an enemy in range.
    EXPECT_FALSE(Hands(opponent).HasCurrentThrowable());
    EXPECT_TRUE(RunUntil([&] { return !enemy.Health->IsAlive(); }));
    EXPECT_EQ(Money(opponent), 1);
}

TEST_F(WeaponTest, HelperKillsForNobodysPurse) {
    SetEnemyHealth(1);
    const int money = Money();
    SpawnHelper(PlayersRoom(), At(3, 0));
    const SimpleEnemy& enemy = SpawnEnemy(At(3, 4));
    EXPECT_TRUE(RunUntil([&] { return !enemy.Health->IsAlive(); }));
    // The helper works in the player's room, so the player's purse is the one a wrong payment
    // would reach.
    EXPECT_EQ(Money(), money);
}

TEST_F(WeaponTest, PlayerFiresOnAfterItsDeathButNotAfterTheGame) {
    const Boss& boss = SpawnStillBoss(At(0, 5));
    SetAttack(Equip<Pistol>(), 1, 0.2f);
    Kill(ThePlayer());
    Run(2);
    // At 0.2 seconds a shot, two seconds hold about ten. Asking for nine allows for a bullet still
    // on its way.
    EXPECT_GE(Wounds(boss), 9);

    Game().FailGame();
    int shots = 0;
    // Counts the buzz of each shot instead of wounds, since bullets fired before the game ended
    // may still land.
    Haptics().OnVibration.Add(&probe, [&] { ++shots; });
    Run(1);
    // The target is kept, so the silence is not for want of something to shoot at.
    EXPECT_TRUE(Weapons().HasCurrentTarget());
    EXPECT_EQ(shots, 0);
}

class WeaponShelfTest : public WeaponTest {
protected:
    WeaponShelfController& BuildShelf() { return BuildAt<WeaponShelfController>("buildings/weapon_shelf", At(0, 3)); }

    // Lists the indices of the active models, so a test sees a missing model as well as one too
    // many.
    static std::vector<int> ShownVariants(const WeaponShelfController& shelf) {
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(shelf.weaponVariants); ++i) {
            if (shelf.weaponVariants[i]->IsActive()) shown.push_back(i);
        }
        return shown;
    }
};

TEST_F(WeaponShelfTest, ShowsAndHandsOutTheWeaponOfEachLevel) {
    const WeaponShelfController& shelf = BuildShelf();
    for (int index = 0; index < std::ssize(Weapons().weapons); ++index) {
        EXPECT_THAT(ShownVariants(shelf), testing::ElementsAre(index));
        EXPECT_EQ(Weapons().CurrentWeapon, Weapons().weapons[index]);
        // The last round upgrades past the final weapon: the shelf is then empty and the player
        // keeps the last one.
        shelf.UpgradableWeaponShelf->Upgrade();
    }
    EXPECT_THAT(ShownVariants(shelf), testing::IsEmpty());
    EXPECT_EQ(Weapons().CurrentWeapon, Weapons().weapons.back());
}

TEST_F(WeaponShelfTest, ChangesNothingForAnOwnerThatCannotHoldWeapons) {
    const WeaponShelfController& shelf = BuildShelf();
    // An enemy has no weapon controller, so the upgrade must log one error and leave the first
    // model on show.
    PlayersRoom().RoomsCharacter = SpawnEnemy(At(4, 0));
    shelf.UpgradableWeaponShelf->Upgrade();
    EXPECT_THAT(logErrors, testing::ElementsAre("character has not CharacterWeaponController script attached"));
    EXPECT_THAT(ShownVariants(shelf), testing::ElementsAre(0));
}

}  // namespace
