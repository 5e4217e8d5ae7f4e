/*
 * Puts characters through hits, attacks and deaths in a running match and checks what their
 * animators show and when a blow does harm. Tests act through Health, Kill or SetTrigger, let time
 * pass with Step or Run, then read animator states or the player's wounds. Harm is expected some
 * time after a trigger, so wounds are compared across a span.
 */
#include <set>

#include "content/assets.h"
#include "content/game/characters.h"
#include "game/ai/enemy_attack_controller.h"
#include "game/characters/animation_controllers.h"
#include "tests/game/characters/combat_test.h"

using namespace platform;

namespace {

using AnimationTest = CombatTest;

TEST_F(AnimationTest, PlumeStaysStiffUntilASecondAfterTheLastHit) {
    const auto& plume = *ThePlayer().GetComponentInChildren<SecondaryMotionBone>();
    for (int hit = 0; hit < 2; ++hit) {
        ThePlayer().Health->TakeDamage(1);
        Step();
        EXPECT_TRUE(IsPlaying(ThePlayer(), "Flinch"));
        Run(0.5);
    }
    // Half a second has already gone since the second hit, so this makes one second. The first
    // hit's own second runs out about now, and a timer left over from it would free the plume too
    // early.
    EXPECT_TRUE(HappensAfter(0.5, [&] { return plume.IsEnabled(); }));
}

TEST_F(AnimationTest, EnemyDrawsAmongThreeAttacksAndEachLandsOneBlow) {
    SimpleEnemy& enemy = SpawnEnemy(At(0, 2));
    SetAttack(Tune(enemy.GetCharacterSo()), 1, 1);
    enemy.SimpleEnemyAttackController->FindNewTarget();
    AnimationControllerBase& animation = *enemy.CharacterAnimationController;
    std::set<int> drawn;
    for (int blow = 1; blow <= 20; ++blow) {
        animation.SetTrigger(AnimationKeys::Attack);
        drawn.insert(animation.Animator->GetInt(AnimatorHashKeys::AttackIndexHashKey));
        Run(1);
        // Stops at the first miss or double blow, because every later count would be off as well.
        ASSERT_EQ(Wounds(ThePlayer()), blow);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2));
}

TEST_F(AnimationTest, EveryKindPlaysItsDeath) {
    const std::vector<CharacterBase*> characters{&SpawnEnemy(At(0, 4)), &SpawnHelper(PlayersRoom(), At(3, 0)),
                                                 &SpawnStillBoss(At(-4, 0)), &Rival(), &ThePlayer()};
    const auto isDying = [](const CharacterBase& each) { return IsPlaying(each, "Death") || IsPlaying(each, "Fall"); };
    for (CharacterBase* character : characters) {
        EXPECT_FALSE(isDying(*character)) << character->Object().name;
        // Single steps between the deaths keep the win that follows a boss's death by two seconds
        // out of the loop.
        Kill(*character);
        Step();
        EXPECT_TRUE(isDying(*character)) << character->Object().name;
    }
}

struct BossKind {
    std::string name;
    bool hasSpecialAttack;
};

class BossAnimationTest : public CombatTest, public testing::WithParamInterface<BossKind> {};

TEST_P(BossAnimationTest, EachAttackThatItKnowsHurtsThroughItsClip) {
    Spawner().bossTemplates = {content::LoadRecord<content::BossRecord>("bosses/" + GetParam().name).source};
    AnimationControllerBase& animation = *SpawnStillBoss(At(0, 4)).CharacterAnimationController;
    EXPECT_EQ(animation.ContainsKey(AnimationKeys::SpecialAttack), GetParam().hasSpecialAttack);

    for (const AnimationKeys attack : {AnimationKeys::Attack, AnimationKeys::SpecialAttack}) {
        // Taken anew for each attack, so that the first one's harm doesn't count for the second.
        // The demon lacks SpecialAttack, and there the trigger must leave the wounds unchanged.
        const float before = Wounds(ThePlayer());
        animation.SetTrigger(attack);
        Step();
        EXPECT_EQ(Wounds(ThePlayer()), before);
        Run(2.5);
        EXPECT_EQ(Wounds(ThePlayer()) > before, animation.ContainsKey(attack));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossAnimationTest,
                         testing::Values(BossKind{"monster", true}, BossKind{"robot", true}, BossKind{"demon", false}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
