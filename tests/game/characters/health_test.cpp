/*
 * Follows characters and throwable blocks through damage, death and return, and checks the order
 * and timing of what happens around OnDie. Listeners added under the probe count deaths or look at
 * the room at the very moment of the event, and the tests then run the clock past the delayed
 * parts: revival, dissolving, going back to the pool, winning. Several tests take the same object
 * from the pool again, to show that nothing of its earlier life is left to disturb the next. The
 * last group repeats deaths where characters have no room or another stands in it.
 */
#include "game/characters/health.h"

#include "game/arena/room_targets.h"
#include "game/arena/throwable_object.h"
#include "game/characters/dissolve_controller.h"
#include "game/characters/movement.h"
#include "platform/scene/object_pool.h"
#include "tests/game/characters/combat_test.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

class HealthTest : public CombatTest {
protected:
    static const Material& MaterialOf(const CharacterBase& character) {
        return character.GetComponentInChildren<ModelRenderer>()->material;
    }
    static bool IsSolid(const CharacterBase& character) { return character.GetComponent<Collider>()->IsEnabled(); }

    void CountDeaths(IDamagable& target) {
        // Adds to one counter whichever target dies, and stays attached when a pooled object comes
        // back, so a second life counts too.
        target.OnDie.Add(&probe, [this] { ++deaths; });
    }

    int deaths = 0;
};

TEST_F(HealthTest, NoHealthLeftIsDeathAndDeathComesOnce) {
    IDamagable& enemy = *SpawnEnemy(At(0, 4)).Health;
    CountDeaths(enemy);
    // Of 100 health, this leaves half a point, which is still alive. The next hit brings it to
    // exactly zero.
    enemy.TakeDamage(99.5f);
    EXPECT_EQ(deaths, 0);
    enemy.TakeDamage(0.5f);
    EXPECT_EQ(deaths, 1);

    enemy.TakeDamage(5);
    enemy.Die();
    // Long enough to pass the three seconds after which a dead enemy has left the scene at the
    // latest.
    Run(4);
    EXPECT_EQ(enemy.CurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, PlayerReactsToEachHitBeforeItsDamageCounts) {
    std::vector<float> woundsSeen;
    ThePlayer().PlayerHealth->OnTakeDamage.Add(&probe, [&] { woundsSeen.push_back(Wounds(ThePlayer())); });
    for (const float damage : {0.0f, 3.0f, kLethalDamage, 1.0f}) ThePlayer().Health->TakeDamage(damage);
    // Each entry is the wounds before that hit: 0 before the empty hit, 0 before the 3, and 3
    // before the lethal one. A hit of zero is still announced, but the hit on a dead player is
    // not.
    EXPECT_THAT(woundsSeen, testing::ElementsAre(0, 0, 3));
}

TEST_F(HealthTest, PlayerFallsAndRevivesAnyNumberOfTimes) {
    Player& player = ThePlayer();
    CountDeaths(*player.Health);
    // The player must be off the room's list before its death is announced. A helper is the other
    // way round and leaves the list afterwards.
    player.Health->OnDie.Add(&probe, [&] { EXPECT_FALSE(IsTargetIn(PlayersRoom(), *player.Health)); });

    // The second round shows that revival restores all that a death needs, with the same listeners
    // still attached.
    for (int life = 1; life <= 2; ++life) {
        Kill(player);
        EXPECT_EQ(deaths, life);
        EXPECT_NEAR(player.DeadTime, Map().LevelTime, 0.1);
        EXPECT_TRUE(HappensAfter(1.5, [] { return Game().IsPlayerDead; }));
        EXPECT_TRUE(IsPlaying(player, "Down"));

        Game().PlayerRevive();
        Run(1);
        EXPECT_EQ(Wounds(player), 0);
        EXPECT_TRUE(IsTargetIn(PlayersRoom(), *player.Health));
        EXPECT_TRUE(IsPlaying(player, "Ready"));
    }
}

TEST_F(HealthTest, OpponentTakesItsRoomWithItAndThenVanishes) {
    Opponent& opponent = Rival();
    RoomBase& room = *opponent.CharactersRoom;
    // Two helpers, so that a loop which stops or skips after the first one to die would be
    // noticed.
    const Helper& first = SpawnHelper(room, room.Position() + kForward * 3.0f);
    const Helper& second = SpawnHelper(room, room.Position() - kForward * 3.0f);
    opponent.Health->OnDie.Add(&probe, [&] {
        EXPECT_FALSE(IsTargetIn(room, *opponent.Health));
        // The announcement comes before the helpers fall, yet both are dead by the time Kill
        // returns.
        EXPECT_TRUE(first.Health->IsAlive());
        ++deaths;
    });

    Kill(opponent);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(first.Health->IsAlive() || second.Health->IsAlive());
    EXPECT_FALSE(IsSolid(opponent));
    EXPECT_NEAR(opponent.DeadTime, Map().LevelTime, 0.1);
    EXPECT_TRUE(HappensAfter(1.5, [&] { return !opponent.Object().IsActive(); }));
}

TEST_F(HealthTest, HelperGoesBackToThePoolAndReturnsWhole) {
    Helper& helper = SpawnHelper(PlayersRoom(), At(3, 0));
    CountDeaths(*helper.Health);
    helper.Health->OnDie.Add(&probe, [&] { EXPECT_TRUE(IsTargetIn(PlayersRoom(), *helper.Health)); });
    helper.SetLevel(2);
    Kill(helper);
    EXPECT_FALSE(IsTargetIn(PlayersRoom(), *helper.Health));
    EXPECT_TRUE(HappensAfter(1.5, [&] { return !helper.Object().IsActive(); }));

    // The same address proves that this is the dead helper taken out again, not a fresh copy.
    ASSERT_EQ(&SpawnHelper(PlayersRoom(), At(3, 0)), &helper);
    // Nothing sets the level again after the return, so level two has outlived the death and
    // decides the full health.
    EXPECT_EQ(helper.Health->CurrentHealth(), helper.Health->HealthSo->GetMaxHealth(2));
    helper.GetCharacterMovement()->SetDestination(At(0, 3));
    // Walking, wounding an enemy and dying once more show that its movement, attack and death all
    // work in the second life.
    EXPECT_TRUE(RunUntil([&] { return glm::distance(helper.Position(), At(0, 3)) < 1; }));
    const SimpleEnemy& enemy = SpawnEnemy(At(-3, 3));
    EXPECT_TRUE(RunUntil([&] { return Wounds(enemy) > 0; }));
    Kill(helper);
    EXPECT_EQ(deaths, 2);
}

TEST_F(HealthTest, EnemyFadesDissolvesAndReturnsWholeWithItsEarlierLevelsHealth) {
    SetEnemyHealth(10, 5);
    SimpleEnemy& enemy = SpawnEnemy(At(0, 4));
    enemy.GetComponent<DissolveController>()->totalTime = 1;
    enemy.SetLevel(3);
    Kill(enemy);
    EXPECT_FALSE(IsSolid(enemy));
    EXPECT_EQ(MaterialOf(enemy).wash, enemy.EnemyHealth->deadMaterial.wash);
    Run(1.45);
    // The body keeps its dead look for about a second and a half before it starts to dissolve. At
    // two seconds the value has climbed from -1 to about 0, and the object is gone some 0.6
    // seconds later.
    EXPECT_EQ(MaterialOf(enemy).dissolve, -1);
    Run(0.55);
    EXPECT_NEAR(MaterialOf(enemy).dissolve, 0, 0.1);
    EXPECT_TRUE(HappensAfter(0.62, [&] { return !enemy.Object().IsActive(); }));

    // The death's own return, due at three seconds, must not end this second life.
    ASSERT_EQ(&SpawnEnemy(At(0, 5), true), &enemy);
    EXPECT_TRUE(RunUntil([] { return Wounds(ThePlayer()) > 0; }));
    EXPECT_EQ(enemy.GetLevel(), 1);
    // The level is back at one but the health is that of level three, 10 + 2 * 5. Level one alone
    // would give 10.
    EXPECT_EQ(enemy.Health->CurrentHealth(), 20);
    EXPECT_TRUE(IsSolid(enemy));
    EXPECT_EQ(MaterialOf(enemy).wash, enemy.EnemyHealth->defaultMaterial.wash);
    EXPECT_EQ(MaterialOf(enemy).dissolve, -1);
}

TEST_F(HealthTest, SlowDissolveIsCutShortAfterThreeSeconds) {
    SimpleEnemy& enemy = SpawnEnemy(At(0, 4));
    // Starting about 1.5 seconds after death, this dissolve would need until the fourth second, so
    // the limit at three cuts it off.
    enemy.GetComponent<DissolveController>()->totalTime = 2.5f;
    Kill(enemy);
    EXPECT_TRUE(HappensAfter(3, [&] { return !enemy.Object().IsActive(); }));

    ASSERT_EQ(&SpawnEnemy(At(0, 4)), &enemy);
    // Covers the moment, about a second into the new life, at which the interrupted dissolve would
    // have ended.
    Run(2);
    EXPECT_TRUE(enemy.Object().IsActive());
}

TEST_F(HealthTest, EnemyThatNobodyHasListedDoesNotOutliveTheGame) {
    // Taken straight from the pool instead of through SpawnEnemy, so winning has to find it by
    // some way other than the spawner's list.
    const SimpleEnemy& enemy = Pool().Take(Spawner().enemyTemplate, {.position = At(0, 4)});
    Game().WinGame();
    Step();
    EXPECT_FALSE(enemy.Health->IsAlive());
}

TEST_F(HealthTest, BossRetreatsAtAQuarterAndIsSafeOnlyTheFirstTime) {
    Boss& boss = SpawnStillBoss(At(0, 5));
    BossHealth& health = *boss.BossHealth;
    // Leaves one point more than a quarter, so the next single point lands exactly on the
    // threshold.
    health.TakeDamage(health.MaxHealth * 0.75f - 1);
    Step();
    EXPECT_FALSE(IsIn(boss, FSMBehaviour::Heal));
    health.TakeDamage(1);
    Step();
    ASSERT_TRUE(IsIn(boss, FSMBehaviour::Heal));

    health.KillBoss();
    // During the first retreat even KillBoss takes nothing. Once the boss has its new level, the
    // next hit counts again.
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth / 4);
    boss.SetLevel(2);
    health.TakeDamage(1);
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth / 4 - 1);

    // From a quarter less one point, the first half reaches three quarters less one, which is not
    // done. The second would overshoot and stops at the maximum.
    health.HealAmount = health.MaxHealth / 2;
    health.Heal();
    EXPECT_FALSE(health.IsHealingDone());
    health.Heal();
    EXPECT_TRUE(health.IsHealingDone());
    EXPECT_EQ(Wounds(boss), 0);
}

TEST_F(HealthTest, BossesDeathWinsTheGameTwoSecondsLater) {
    Boss& boss = SpawnStillBoss(At(0, 5));
    // The boss is walking when it dies, so the last check shows that death halts it on the spot.
    boss.GetCharacterMovement()->SetDestination(At(0, -5));
    Run(0.3);
    const Vec3 fellAt = boss.Position();
    boss.BossHealth->KillBoss();

    EXPECT_TRUE(HappensAfter(2, [] { return Game().GetCurrentGameState() == GameState::Won; }));
    EXPECT_FALSE(boss.Object().IsActive());
    // A blow from full health to zero passes the quarter without starting a retreat.
    EXPECT_FALSE(IsIn(boss, FSMBehaviour::Heal));
    EXPECT_EQ(boss.Position(), fellAt);
}

TEST_F(HealthTest, BlockBreaksOnceAndReturnsWhole) {
    ThrowableObject& block = Throw(SnapSize::OneXOne);
    ThrowableHealth& health = *block.ThrowableHealth;
    // Read before any hit, since a shake moves the variant away from this place.
    const Vec3 rest = health.Variant->LocalPosition();
    CountDeaths(health);
    health.TakeDamage(1);
    Step(3);
    EXPECT_NE(health.Variant->LocalPosition(), rest);

    // Below zero, in the middle of a shake.
    health.TakeDamage(kLethalDamage);
    EXPECT_FALSE(block.Object().IsActive());
    // The block is already broken, so this must not announce a second death.
    health.Die();
    Step();
    EXPECT_EQ(deaths, 1);

    // The room draws among the looks of a block, so it may take a few breakages for this one to be chosen.
    for (int tries = 0; tries < 30 && !block.Object().IsActive(); ++tries) {
        Throw(SnapSize::OneXOne).ThrowableHealth->TakeDamage(kLethalDamage);
    }
    ASSERT_TRUE(block.Object().IsActive());
    EXPECT_EQ(health.CurrentHealth(), health.HealthSo->DefaultHealth);
    EXPECT_EQ(health.Variant->LocalPosition(), rest);
    health.TakeDamage(kLethalDamage);
    EXPECT_EQ(deaths, 2);
}

/// Before the countdown's end, when each character's room is only reserved for it.
class RoomlessHealthTest : public HealthTest {
    // Does not call the inherited SetUp, so the enemies' health, the money and the player's
    // rotation stay as the match sets them.
    void SetUp() override { StartMatch({.isQuiet = true}); }
};

TEST_F(RoomlessHealthTest, CharactersDieAndReviveWithNoRoomAtAll) {
    const std::vector<CharacterBase*> characters{&SpawnHelper(PlayersRoom(), At(3, 0)), &Rival(), &ThePlayer()};
    for (CharacterBase* character : characters) {
        CountDeaths(*character->Health);
        // Cleared before the death, so that both the death and the delayed steps during the next
        // two seconds run without a room.
        character->CharactersRoom = nullptr;
        Kill(*character);
    }
    Run(2);
    Game().PlayerRevive();
    Step();
    EXPECT_EQ(deaths, 3);
    EXPECT_TRUE(ThePlayer().Health->IsAlive());
}

TEST_F(RoomlessHealthTest, OpponentSparesWhoeverHasTakenItsRoom) {
    Teleport(ThePlayer(), RivalsRoom().Position());
    ASSERT_TRUE(IsTargetIn(RivalsRoom(), *ThePlayer().Health));
    Kill(Rival());
    // A rival normally takes the targets of its room with it, as its helpers show. Here the room
    // is merely reserved, so the player who stands in it is spared.
    EXPECT_EQ(Wounds(ThePlayer()), 0);
}

TEST_F(RoomlessHealthTest, PlayerDoesNotReviveAsATargetOfARoomThatAnotherHasTaken) {
    Teleport(Rival(), PlayersRoom().Position());
    ASSERT_TRUE(IsTargetIn(PlayersRoom(), *Rival().Health));
    Kill(ThePlayer());
    Run(2);
    Game().PlayerRevive();
    // In its own room a revived player is listed again at once. Here the rival holds the room, and
    // listing the player would make it a target among the rival's.
    EXPECT_FALSE(IsTargetIn(PlayersRoom(), *ThePlayer().Health));
}

}  // namespace
