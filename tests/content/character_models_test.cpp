/*
 * Drives the animator graphs of the shipped character models through triggers and parameters and
 * watches the outcome. A test shows a model, which also starts a count of one named clip event,
 * then sets parameters and lets time run. The checks rest on that count, on the pose of named
 * parts and on the animator's state.
 */
#include "content/assets.h"
#include "content/models.h"
#include "platform/animation/animator.h"
#include "tests/support/engine_test.h"

using namespace content;
using namespace platform;

namespace {

/// Plays the shipped models' animator graphs as the game drives them.
class CharacterModelsTest : public EngineTest {
protected:
    // The folder must be set before a test loads a model by name.
    CharacterModelsTest() { SetAssetsDir(AssetsDir()); }

    /// Shows a model, and counts its clip events of one name in `events`.
    void Show(const std::string& model, std::string_view event) {
        animator = Spawn([&](SceneObject& object) {
            AddModel(object, LoadModel(model));
            return object.GetComponent<Animator>();
        });
        // The count starts again with each model, so a test that shows several can compare against
        // small fixed numbers.
        events = 0;
        animator->ClipEvent(event).Add(&probe, [this] { ++events; });
        Step();
    }

    void Trigger(std::string_view name) { animator->SetTrigger(AnimatorHash(name)); }
    SceneObject& Part(const std::string& name) { return *animator->Object().FindDescendant(name); }
    // A pose test in world space: the character counts as lying while its head is lower than 0.9.
    bool IsDown() { return Part("Head").Position().y < 0.9f; }

    Animator* animator = nullptr;
    int events = 0;
};

TEST_F(CharacterModelsTest, EveryThrowIsReleasedPromptlyWhileWalkingAndBeingHit) {
    Show("characters/player", "Throw");
    animator->SetFloat(AnimatorHash("Move"), 1);
    animator->SetFloat(AnimatorHash("MoveMultiplier"), -1);
    const auto isReleased = [&](int throws) {
        // The check itself sets the trigger, so hits keep coming for as long as the throw is
        // awaited.
        Trigger("GetHit");
        return events == throws;
    };
    for (int throws = 1; throws <= 3; ++throws) {
        Trigger("Throw");
        EXPECT_TRUE(RunUntil([&] { return isReleased(throws); }, 0.3));
    }
    // A further second shows that no throw is released twice: the count must still be 3.
    Run(1);
    EXPECT_EQ(events, 3);
}

TEST_F(CharacterModelsTest, StaleTriggersNeitherLiftACorpseNorOutliveARevival) {
    Show("characters/player", "Throw");
    // The second life shows that what was triggered in the first does not spoil another death and
    // revival.
    for (int life = 0; life < 2; ++life) {
        Trigger("Death");
        Run(1);
        // Sets triggers that a corpse must ignore at each check, and reports true as soon as the
        // head is up. The wait is therefore expected to fail.
        const auto pester = [&] {
            for (const char* name : {"Throw", "GetHit", "Death"}) Trigger(name);
            return !IsDown();
        };
        EXPECT_FALSE(RunUntil(pester, 1));

        Trigger("Revive");
        Run(0.6);
        // The 0.6 seconds before this are for getting up. From then on a leftover Death trigger
        // would show as a head that goes down again.
        EXPECT_FALSE(RunUntil([&] { return IsDown(); }, 1));
        // This revival comes while the character stands. If it were kept, it would lift the body
        // after the next death.
        Trigger("Revive");
        Step();
    }
    EXPECT_EQ(events, 0);
}

TEST_F(CharacterModelsTest, WeaponsPointStraightAheadWhileShootingOnTheMove) {
    for (const char* model : {"characters/player", "characters/opponent", "characters/helper"}) {
        for (int weapon = 0; weapon < 3; ++weapon) {
            Show(model, "Throw");
            animator->SetFloat(AnimatorHash("Move"), 1);
            animator->SetBool(AnimatorHash("HasWeapon"), true);
            animator->SetBool(AnimatorHash("IsShooting"), true);
            animator->SetInt(AnimatorHash("WeaponIndex"), weapon);
            Run(0.2);
            // A forward z of 0.999 allows about 2.6 degrees off straight ahead. The wait looks for
            // a moment beyond that and must find none within a second.
            EXPECT_FALSE(RunUntil([&] { return Part("WeaponUse").Forward().z < 0.999f; }, 1)) << model << weapon;
        }
    }
}

TEST_F(CharacterModelsTest, EachAttackLandsOnceAndNeverAfterDeath) {
    const struct {
        const char *model, *trigger, *event;
        int index = 0;
    } attacks[] = {
        {"characters/enemy", "Attack", "Attack", 0},
        {"characters/enemy_sand", "Attack", "Attack", 1},
        {"characters/enemy_frost", "Attack", "Attack", 2},
        {"bosses/monster", "Attack", "Attack"},
        {"bosses/monster", "SpecialAttack", "SpecialAttack"},
        {"bosses/robot", "Attack", "Attack"},
        {"bosses/robot", "SpecialAttack", "HeavySpecialAttack"},
        {"bosses/demon", "Attack", "Attack"},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(std::string(attack.model) + " " + attack.trigger);
        Show(attack.model, attack.event);
        animator->SetInt(AnimatorHash("AttackIndex"), attack.index);
        for (int blows = 1; blows <= 2; ++blows) {
            Trigger(attack.trigger);
            // Long enough for a blow to land, and for a second one from the same trigger to show
            // up in the count.
            Run(2.5);
            EXPECT_EQ(events, blows);
        }

        Trigger("Death");
        // Both triggers are set before time runs on, so death has to win over an attack asked for
        // at the same moment.
        Trigger(attack.trigger);
        Run(4);
        EXPECT_EQ(events, 2);
        EXPECT_EQ(animator->CurrentState(), "Death");
    }
}

}  // namespace
