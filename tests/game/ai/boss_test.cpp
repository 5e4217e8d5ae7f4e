/*
 * Tests the boss from its choice of target through its three kinds of hit to its flight and death.
 * Most tests spawn a boss that stands still, call its attack methods directly and compare wounds,
 * so that movement and timing do not interfere; the last two let it act by itself. Damage is
 * expressed as a share of someone's maximum health, which shows whose health a hit is scaled by.
 */
#include <set>

#include "content/game/parts.h"
#include "game/ai/boss_attack_controller.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/characters/health.h"
#include "game/characters/movement.h"
#include "game/characters/projectiles.h"
#include "game/hud/boss_widgets.h"
#include "tests/game/ai/ai_test.h"
#include "tests/support/allocations.h"

using namespace platform;

namespace {

using State = FSMBehaviour;

class BossTest : public AiTest {
protected:
    void SetUp() override { StartQuietMatch(); }

    static BossAttackController& Attacks() { return *TheBoss().BossAttackController; }
    static NavAgent& Agent() { return *TheBoss().CharacterMovement->Agent; }
    // Read anew on each call, because the damage depends on the boss's current level.
    static float BossDamage() { return TheBoss().GetCharacterSo()->Damage(TheBoss().GetLevel()); }

    void SpawnBoss() {
        Spawner().SpawnRandomBoss();
        Step(3);
    }

    /// Puts the player, a tougher opponent and a landed block within reach of a still boss, which is after the player.
    IDamagable& GatherVictims() {
        IDamagable& block = *Throw(SnapSize::OneXOne).ThrowableHealth;
        // With twice the player's maximum, a hit scaled by the player can be told from one scaled
        // by the victim.
        Rival().Health->MaxHealth = 2 * ThePlayer().Health->MaxHealth;
        // Negative damage heals: it closes the gap that the raised maximum opened, so wounds start
        // at zero.
        Rival().Health->TakeDamage(-Wounds(Rival()));
        Teleport(Rival(), OutsideDoor(PlayersRoom(), 2));
        SpawnStillBoss(OutsideDoor(PlayersRoom(), -2));
        Attacks().specialAttackRange = 6;
        return block;
    }
};

TEST_F(BossTest, VisitsThePlayerFirstAndThenAnyRoomEveryThirtySeconds) {
    SpawnStillBoss();
    EXPECT_EQ(Attacks().CurrentTarget(), ThePlayer().Health);
    const double first = Attacks().LastChangeTime();
    // The limit of 31 seconds leaves a little room beyond the expected 30, which the next line
    // checks closely.
    ASSERT_TRUE(RunUntil([first] { return Attacks().LastChangeTime() != first; }, 31));
    EXPECT_NEAR(Now() - first, 30, 0.05);

    std::set<CharacterBase*> visited;
    // The choice is random, so it is repeated until every character should have come up. The alert
    // is red exactly when the player is the target.
    for (int i = 0; i < 100; ++i) {
        Attacks().FindNewTarget();
        CharacterBase* owner = TheBoss().CurrentTargetCharacter;
        visited.insert(owner);
        ASSERT_EQ(Attacks().CurrentTarget(), owner->Health);
        ASSERT_EQ(Level().BossHealthUI->alertIndicator->color == kRed, owner == &ThePlayer());
    }
    EXPECT_EQ(visited.size(), Map().Characters.size());
}

TEST_F(BossTest, WorksDownARoomButSparesItsHelpers) {
    const Helper& helper = GrantHelper(PlayersRoom());
    CloseBarricade();
    SpawnStillBoss();
    for (int blocks = Supply().BarricadeCount; blocks > 0; --blocks) {
        IDamagable* block = Attacks().CurrentTarget();
        ASSERT_NE(block, nullptr);
        // Only the height is compared, so any block in the lowest remaining row will do.
        ASSERT_EQ(block->OwnerPosition().y, Targets().GetClosestDamagable(Vec3(0))->OwnerPosition().y);
        Kill(*block);
    }
    EXPECT_EQ(Attacks().CurrentTarget(), ThePlayer().Health);
    Kill(ThePlayer());
    Step();
    // The helper is still alive, yet it is not chosen; the boss stays in the room without a
    // target.
    EXPECT_EQ(Attacks().CurrentTarget(), nullptr);

    Kill(helper);
    Step();
    EXPECT_NE(Attacks().CurrentTarget(), nullptr) << "An empty room sends it on to the others.";
}

TEST_F(BossTest, ListensToItsCurrentTargetOnlyAndOnce) {
    const Event<IDamagable&>& playersDeath = ThePlayer().Health->OnDie;
    const std::size_t others = playersDeath.ListenerCount();
    SpawnStillBoss();
    // Choosing the same target again must not add another listener, or its death would be handled
    // several times.
    for (int i = 0; i < 3; ++i) Attacks().FindNewTargetInCurrentRoom();
    EXPECT_EQ(playersDeath.ListenerCount(), others + 1);
    Kill(ThePlayer());
    // The death itself takes the boss off the event.
    EXPECT_EQ(playersDeath.ListenerCount(), others);
}

TEST_F(BossTest, NormalHitTakesAThirdOfACharacterButItsRecordsDamageOffABlock) {
    const IDamagable& block = GatherVictims();
    Attacks().HandleAttackAnimation();
    EXPECT_NEAR(Wounds(ThePlayer()), 0.33f * ThePlayer().Health->MaxHealth, 0.01);

    // The new choice turns the boss from the player to the block, since blocks come before the
    // room's owner.
    Attacks().FindNewTargetInCurrentRoom();
    Attacks().HandleAttackAnimation();
    EXPECT_NEAR(Wounds(block), BossDamage(), 0.01);
    // The opponent stands within reach, but a normal hit strikes only the target.
    EXPECT_EQ(Wounds(Rival()), 0);
}

TEST_F(BossTest, SpecialHitScalesByItsTargetAndOnlyGrazesBlocks) {
    const IDamagable& block = GatherVictims();
    // The boss's own layer is included, so the check below shows that it spares itself.
    Attacks().targetLayers = LayerMask::Of({content::layers::kContestant, content::layers::kBlock, kEnemyLayer});
    Attacks().SpecialAttack();
    for (const IDamagable* victim : {ThePlayer().Health, Rival().Health}) {
        // Both lose 0.34 of the player's maximum, although the opponent has twice as much; a block
        // loses 0.04 of its own.
        EXPECT_NEAR(Wounds(*victim), 0.34f * ThePlayer().Health->MaxHealth, 0.01);
    }
    EXPECT_NEAR(Wounds(block), 0.04f * block.MaxHealth, 0.01);
    EXPECT_EQ(Wounds(TheBoss()), 0);

    Teleport(Rival(), RivalsRoom().Position());
    Attacks().SpecialAttack();
    EXPECT_NEAR(Wounds(Rival()), 0.34f * ThePlayer().Health->MaxHealth, 0.01) << "It was out of reach.";
}

TEST_F(BossTest, HeavyHitStrikesAllAsHardAsItsTarget) {
    IDamagable& block = GatherVictims();
    Attacks().HeavySpecialAttack();
    for (const IDamagable* victim : {&block, Rival().Health}) {
        // The block gets no reduction here: it loses as much as the opponent, 0.33 of the player's
        // maximum.
        EXPECT_NEAR(Wounds(*victim), 0.33f * ThePlayer().Health->MaxHealth, 0.01);
    }
}

TEST_F(BossTest, AreaHitsWithoutATargetScaleByTheVictimOrTheRecord) {
    // A living helper keeps the room from counting as empty; otherwise the boss would move on and
    // have a target again.
    GrantHelper(PlayersRoom());
    Kill(GatherVictims());
    Kill(ThePlayer());
    ASSERT_EQ(Attacks().CurrentTarget(), nullptr);
    Teleport(TheBoss(), OutsideDoor(PlayersRoom(), 7));

    const IDamagable& victim = *Rival().Health;
    // Without a target the normal hit does nothing, so the wounds below come from the special hit
    // alone, scaled by the victim itself.
    Attacks().HandleAttackAnimation();
    Attacks().SpecialAttack();
    EXPECT_NEAR(Wounds(victim), 0.34f * victim.MaxHealth, 0.01);
    Attacks().HeavySpecialAttack();
    // The heavy hit falls back on the record's damage, added to the earlier wounds.
    EXPECT_NEAR(Wounds(victim), 0.34f * victim.MaxHealth + BossDamage(), 0.01);
}

TEST_F(BossTest, AreaHitsAllocateNothing) {
    SpawnStillBoss();
    for (Opponent* opponent : Map().opponents) {
        Toughen(*opponent);
        Teleport(*opponent, kRight * 2.0f);
    }
    const float before = Rival().Health->CurrentHealth();
    EXPECT_EQ(AllocationsOf([] { Attacks().SpecialAttack(); }), 0U);
    EXPECT_EQ(AllocationsOf([] { Attacks().HeavySpecialAttack(); }), 0U);
    // Proves that the hits landed; without victims in reach, zero allocations would mean little.
    EXPECT_LT(Rival().Health->CurrentHealth(), before);
}

TEST_F(BossTest, AttacksFromSixAndAHalfUnitsEveryThreeSecondsUntilItDies) {
    // The player has to outlive several hits, or the boss would change its target.
    Toughen(ThePlayer());
    SpawnBoss();
    std::vector<CharacterBase*> attacked;
    int ends = 0;
    Attacks().OnStartAttack.Add(&probe, [&](CharacterBase* owner) { attacked.push_back(owner); });
    Attacks().OnEndAttack.Add(&probe, [&] { ++ends; });
    int hits = 0;
    ThePlayer().PlayerHealth->OnTakeDamage.Add(&probe, [&] { ++hits; });

    Teleport(TheBoss(), OutsideDoor(PlayersRoom(), 3));
    ASSERT_TRUE(RunUntilIn(TheBoss(), State::Attack));
    EXPECT_NEAR(glm::distance(TheBoss().Position(), ThePlayer().Position()), 6.4, 0.1);
    Run(9);
    // Nine seconds at one hit every three seconds give 3 hits.
    EXPECT_EQ(hits, 3);

    Kill(TheBoss());
    Run(1.5);
    EXPECT_TRUE(IsIn(TheBoss(), State::Idle));
    // The start is reported once for the whole attack and not for each hit, and the end once, when
    // the boss dies.
    EXPECT_THAT(attacked, testing::ElementsAre(&ThePlayer()));
    EXPECT_EQ(ends, 1);
}

TEST_F(BossTest, FleesUnharmedAtFirstButLaterWalksAndCanBeKilled) {
    SpawnBoss();
    BossHealth& health = *TheBoss().BossHealth;
    const float walkingSpeed = TheBoss().CharacterMovement->defaultMoveSpeed;
    const auto woundTo = [&](float fraction) {
        // Deals just enough to leave the given share: at 100 of 100, a fraction of 0.26 means 74
        // damage. It starts from the current health, so it also works after healing.
        health.TakeDamage(health.CurrentHealth() - fraction * health.MaxHealth);
        Teleport(TheBoss(), OutsideDoor(PlayersRoom(), 3));
    };
    woundTo(0.26f);
    EXPECT_FALSE(IsIn(TheBoss(), State::Heal));
    // The boss flees somewhere between 26 and 24 percent of its health.
    woundTo(0.24f);
    ASSERT_TRUE(IsIn(TheBoss(), State::Heal));
    EXPECT_EQ(Agent().speed, 3 * walkingSpeed);
    EXPECT_EQ(Agent().avoidance, Avoidance::Off);
    // Has no effect on this first flight: the boss still arrives, heals fully and rises to level
    // 2.
    Kill(health);

    ASSERT_TRUE(RunUntilIn(TheBoss(), State::MoveToTarget, 60));
    EXPECT_LE(glm::distance(TheBoss().Position(), Map().BossHealingArea->Position()), 3);
    EXPECT_NEAR(health.CurrentHealth(), health.MaxHealth, 0.1);
    EXPECT_EQ(TheBoss().GetLevel(), 2);
    EXPECT_EQ(Agent().avoidance, Avoidance::High);

    woundTo(0.24f);
    ASSERT_TRUE(IsIn(TheBoss(), State::Heal));
    // The second flight is at plain walking speed, and now the same Kill ends it.
    EXPECT_EQ(Agent().speed, walkingSpeed);
    Kill(health);
    EXPECT_TRUE(IsIn(TheBoss(), State::Idle));
}

}  // namespace
