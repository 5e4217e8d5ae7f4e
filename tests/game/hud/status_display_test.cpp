/*
 * Drives the status widgets through a running match and checks what a player would see: which
 * images are drawn, what the texts say and how far the bars are filled. Most tests share a fixture
 * that starts a quiet match with its countdown over, then raise events or deal damage, let game
 * time run and read the widgets back. The last fixture starts its own match, because screen size
 * and mirroring vary there, and looks for display parts that cover the room.
 */
#include <fmt/format.h>

#include "framework/ui/menus.h"
#include "game/ai/boss_attack_controller.h"
#include "game/arena/throwable_object.h"
#include "game/characters/health.h"
#include "game/hud/boss_widgets.h"
#include "game/hud/health_bars.h"
#include "game/hud/opponents_ui.h"
#include "game/hud/scoreboard_ui.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/ui/input.h"
#include "tests/game/hud/hud_test.h"
#include "tools/playtest/sight.h"

using namespace platform;
using namespace VelmoraGames;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class StatusDisplayTest : public HudTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        EndCountdown();
    }

    // Returns the indices of the drawn images in ascending order, so ElementsAre(1) demands both
    // that image 1 shows and that no other does.
    static std::vector<int> DrawnAmong(const std::vector<Image*>& images) {
        std::vector<int> drawn;
        for (int i = 0; i < std::ssize(images); ++i) {
            if (IsDrawn(*images[i])) drawn.push_back(i);
        }
        return drawn;
    }
    static std::vector<int> Alerts() { return DrawnAmong(Widget<OpponentsUI>().opponentsImage); }

    // Joins name and time into one string per row, so a single matcher checks the order, the names
    // and the times together. The count must not exceed the rows the scoreboard has.
    static std::vector<std::string> FirstRows(int count) {
        std::vector<std::string> rows;
        for (int i = 0; i < count; ++i) {
            const ScoreboardElementUI& row = *Widget<ScoreboardUI>().scoreboardElements[i];
            rows.push_back(row.nameText->text + " " + row.timeText->text);
        }
        return rows;
    }
};

TEST_F(StatusDisplayTest, TheAlertFollowsTheBossButSkipsASecondAttackOnTheSameOpponent) {
    const BossAttackController& attacks = *BringBoss().BossAttackController;
    const auto attack = [&](CharacterBase* victim) {
        // Raising the event by hand lets the test choose the victims and their order instead of
        // leaving that to the controller.
        attacks.OnStartAttack.Raise(victim);
        return Alerts();
    };
    EXPECT_THAT(attack(&Rival(1)), ElementsAre(1));
    attacks.OnEndAttack.Raise();
    EXPECT_THAT(Alerts(), IsEmpty());
    // Ending the attack does not clear the memory of its victim, so the same opponent gives no
    // second alert. Only the latest victim counts: after the attack on Rival(0), Rival(1) is
    // alerted again.
    EXPECT_THAT(attack(&Rival(1)), IsEmpty());
    EXPECT_THAT(attack(&Rival(0)), ElementsAre(0));
    EXPECT_THAT(attack(&Rival(1)), ElementsAre(1));
    // The player has no image here, so this attack must also take down the alert that Rival(1)
    // still had.
    EXPECT_THAT(attack(&ThePlayer()), IsEmpty());
}

TEST_F(StatusDisplayTest, AnOpponentKilledUnderAttackIsMarkedAndItsAlertStopsBlinking) {
    OpponentsUI& display = Widget<OpponentsUI>();
    display.HandleBossTargetChange(&Rival(1));
    Run(0.5);
    // Green near 0 shows that the blink has moved the image away from white, where green is 1.
    // Without this, the check for white after the death would prove nothing.
    EXPECT_NEAR(display.opponentsImage[1]->color.g, 0, 0.01);
    EXPECT_THAT(DrawnAmong(display.opponentsDeadImage), IsEmpty());

    Rival(1).Health->Die();
    Run(0.3);
    EXPECT_THAT(DrawnAmong(display.opponentsDeadImage), ElementsAre(1));
    // Death ends the blinking but not the alert itself, which stays drawn in plain white.
    EXPECT_THAT(Alerts(), ElementsAre(1));
    EXPECT_EQ(display.opponentsImage[1]->color, kWhite);
}

TEST_F(StatusDisplayTest, TheBossPanelShowsItsHealthItsAlertAndItsDeath) {
    BossHealthUI& display = Widget<BossHealthUI>();
    EXPECT_FALSE(IsDrawn(*display.fillImage));

    IDamagable& health = *BringBoss().Health;
    health.TakeDamage(health.MaxHealth * 0.4f);
    Step();
    EXPECT_TRUE(IsDrawn(*display.fillImage));
    // Losing 0.4 of the full health leaves 0.6, and both fills must show it one step after the
    // hit.
    EXPECT_FLOAT_EQ(display.fillImage->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(display.fillImage2->FillAmount(), 0.6f);

    EXPECT_NE(display.alertIndicator->color, kWhite);  // It comes for the player first.
    display.SetActivateBossAlert(true);
    display.SetActivateBossAlert(false);
    Run(0.2);
    EXPECT_EQ(display.alertIndicator->color, kWhite);

    health.Die();
    // No step runs between the death and this check, so the bar has to go within the call to Die.
    EXPECT_FALSE(IsDrawn(*display.fillImage));
    EXPECT_THAT(ScreenTexts(), Contains("BOSS DEFEATED!"));
    Run(2.1);
    EXPECT_FALSE(display.IsRunning());
    EXPECT_FALSE(Widget<OpponentsUI>().IsRunning());
}

TEST_F(StatusDisplayTest, TheBossCountdownRunsToZeroGoesWhenDueAndHidesAtAQuarterOfItsHealth) {
    const Text& seconds = *Widget<BossAttackCooldownUI>().countdownText;
    EXPECT_FALSE(IsDrawn(seconds));

    Boss& boss = BringBoss();
    EXPECT_EQ(seconds.text, "29");
    // A disabled controller makes no new choice, so its last change time stands still and the
    // countdown can run past its due moment.
    boss.BossAttackController->SetEnabled(false);
    const double due = boss.BossAttackController->LastChangeTime() + BossAttackController::ChangeRate;
    // Stops 0.2 seconds before the attack is due, where the text already reads 0 but must still be
    // drawn. The next run of 0.4 ends 0.2 seconds after it.
    Run(due - Now() - 0.2);
    EXPECT_EQ(seconds.text, "0");
    EXPECT_TRUE(IsDrawn(seconds));
    Run(0.4);  // Overdue, as the boss has not chosen yet.
    EXPECT_FALSE(IsDrawn(seconds));
    boss.BossAttackController->SetEnabled(true);
    Run(0.1);
    EXPECT_EQ(seconds.text, "30");
    EXPECT_TRUE(IsDrawn(seconds));

    // Taking 0.75 of the full health leaves exactly a quarter, so the limit itself already hides
    // the countdown.
    boss.Health->TakeDamage(boss.Health->MaxHealth * 0.75f);
    Step();
    EXPECT_FALSE(IsDrawn(seconds));
}

TEST_F(StatusDisplayTest, BossWidgetsDoNothingBeforeThereIsABossOrAfterItHasGone) {
    const auto prod = [&] {
        Widget<BossHealthUI>().panel->SetActive(true);
        Widget<BossHealthUI>().HandleCountdownComplete();
        Widget<OpponentsUI>().HandleCountdownComplete();
        Run(1.1);
        EXPECT_FALSE(IsDrawn(*Widget<BossAttackCooldownUI>().countdownText));
        EXPECT_EQ(Widget<BossHealthUI>().fillImage->FillAmount(), 1);
    };
    prod();
    // The boss is removed without being killed, so the second round meets widgets that have had a
    // boss and lost it.
    BringBoss().Object().Destroy();
    prod();
}

TEST_F(StatusDisplayTest, ScoreboardTimesAreCutToWholeSeconds) {
    ScoreboardElementUI& row = Widget<ScoreboardElementUI>();
    // 125.7 seconds are 2 minutes and 5.7 seconds, cut to 02:05. 59.99 would turn into 01:00 if it
    // were rounded.
    for (const auto& [time, text] : {std::pair(125.7f, "02:05"), {59.99f, "00:59"}, {0, "00:00"}}) {
        row.SetTexts("YOU", time);
        EXPECT_EQ(row.timeText->text, text);
    }
}

TEST_F(StatusDisplayTest, TheScoreboardNamesOpponentsByThemselvesAtADeathAndByRowAtTheEnd) {
    for (Opponent* opponent : Map().opponents) {
        if (opponent == &Rival(1)) continue;
        opponent->Health->Die();
        // Set after Die, so that this time replaces the one recorded by the death. Rival(1) stays
        // alive and is therefore listed with the level time.
        opponent->DeadTime = opponent == &Rival(0) ? 40 : 10;
    }
    Rival(0).Object().name = "Rival A";
    Rival(1).Object().name = "Rival B";
    // The player's time equals that of the living Rival(1), 90 seconds or 01:30, and the first
    // table must put the player on top of this tie.
    ThePlayer().DeadTime = Map().LevelTime = 90;

    Game().PlayerDie();
    EXPECT_THAT(FirstRows(3), ElementsAre("YOU 01:30", "OPB 01:30", "OPA 00:40"));
    // At 60 seconds the player falls between Rival(1) with 90 and Rival(0) with 40. The opponents'
    // numbers then follow their rows, 1 and 3, and no longer their object names.
    ThePlayer().DeadTime = 60;
    Game().WinGame();
    EXPECT_THAT(FirstRows(3), ElementsAre("OP1 01:30", "YOU 01:00", "OP3 00:40"));
}

/// With the player lying dead or revived when the clock runs out.
class VictoryTableTest : public StatusDisplayTest, public testing::WithParamInterface<bool> {};

TEST_P(VictoryTableTest, GivesAFallenPlayerItsTimeOfDeathAndARevivedOneTheTimeOfTheWin) {
    const bool isRevived = GetParam();
    Run(60);
    ThePlayer().Health->Die();
    // Read right after the death and cut to whole seconds as the scoreboard does, so a later
    // change of the recorded time would show up in the table.
    const int fell = static_cast<int>(ThePlayer().DeadTime);
    Run(2);
    if (isRevived) Game().PlayerRevive();
    // Skips to half a second before 360 seconds, the 06:00 expected for a revived player.
    Map().LevelTime = 359.5f;
    Await("the win", [] { return Game().IsGameFinished; });
    if (isRevived) {
        EXPECT_EQ(FirstRows(1)[0], "YOU 06:00");
    } else {
        EXPECT_EQ(FirstRows(4)[3], fmt::format("YOU {:02}:{:02}", fell / 60, fell % 60));
    }
}

INSTANTIATE_TEST_SUITE_P(, VictoryTableTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Revived" : "LyingDead"; });

TEST_F(StatusDisplayTest, TheScoreboardReplacesTheDisplayUntilThePlayerPressesRevive) {
    const Image& portrait = *Widget<OpponentsUI>().GetComponentInChildren<Image>();
    ThePlayer().Health->Die();
    Run(3);
    EXPECT_THAT(ScreenTexts(), Contains("SURVIVAL TIME"));
    EXPECT_FALSE(IsDrawn(portrait));

    // The tap goes through the input at the button's place on the screen, so the button has to be
    // reachable there and not merely respond to a direct call.
    const Finger finger{.position = UIToScreen(Vec2(Scenes().FindComponent<GameFailMenu>()->reviveButton->Position()))};
    Input().PressFinger(finger);
    Input().ReleaseFinger(finger);
    Run(1);
    EXPECT_THAT(ScreenTexts(), Not(Contains("SURVIVAL TIME")));
    EXPECT_TRUE(IsDrawn(portrait));
}

/// On a screen of a size in pixels, in a plain or a mirrored room.
class RoomInViewTest : public HudTest, public testing::WithParamInterface<std::tuple<glm::ivec2, bool>> {
protected:
    // The size is set in the constructor, before any match starts, so the display is laid out for
    // this screen from the beginning.
    RoomInViewTest() {
        Device().screenWidth = std::get<0>(GetParam()).x;
        Device().screenHeight = std::get<0>(GetParam()).y;
    }

    /// A point of the player's floor, by fractions of the room from its middle toward its right side and its door.
    static Vec3 InRoom(float across, float towardDoor) {
        const Volume room = PlayersRoom().GetComponent<Collider>()->WorldVolume();
        const Vec3 half = room.HalfBounds();
        const Vec3 toDoor = Flat(PlayersRoom().Object().Forward());
        // A quarter turn of the door direction on the floor: a door toward (0, 0, 1) gives (1, 0,
        // 0) as the right side.
        const Vec3 right(toDoor.z, 0, -toDoor.x);
        return Flat(room.center) + right * (across * half.x) + toDoor * (towardDoor * half.z);
    }
};

TEST_P(RoomInViewTest, WithEveryRowUpTheDisplayHidesNothingOfTheRoomWhereverThePlayerStands) {
    StartQuietMatch(std::get<1>(GetParam()));
    EndCountdown();
    // Without money, the walk across the room cannot pay for anything and so change what stands in
    // it.
    SetMoney(0);
    const BossHealthUI& bossBar = Widget<BossHealthUI>();
    BringBoss();
    Throw(SnapSize::OneXOne);
    // The bar counts the barricade two seconds after the claim, from the next block on.
    Run(2);
    Throw(SnapSize::OneXOne);
    // These are asserted because a display with rows missing would cover less and could pass for
    // the wrong reason.
    ASSERT_TRUE(IsDrawn(*bossBar.fillImage));
    ASSERT_TRUE(IsDrawn(*Widget<RoomBarricadeUI>().HealthFillImage));
    ASSERT_THAT(ScreenTexts(), Contains("RAID IN"));

    playtest::HudCover cover(ThePlayer());
    // The back corners and the middle of the back wall, where the blocks wait, then the middle and the door.
    for (const auto& [across, towardDoor] : {std::pair(-0.85f, -0.85f),
                                             {0.85f, -0.85f},
                                             {0.0f, -0.85f},
                                             {0.0f, 0.0f},
                                             {0.0f, 0.8f},
                                             {-0.85f, 0.8f},
                                             {0.85f, 0.8f}}) {
        Teleport(ThePlayer(), InRoom(across, towardDoor));
        // As long as the camera takes to settle.
        for (double waited = 0; waited < 1.5; waited += frameTime) {
            Step();
            // Looks at each frame, so the time while the camera still moves counts as well as the
            // settled view.
            cover.Look(frameTime);
        }
    }
    EXPECT_THAT(cover.Findings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomInViewTest,
                         testing::Combine(testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960),
                                                          glm::ivec2(1080, 2400), glm::ivec2(1440, 3120)),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<glm::ivec2, bool>>& info) {
                             const glm::ivec2 screen = std::get<0>(info.param);
                             // Builds names such as 360x640Mirrored, from letters and digits
                             // alone, as GoogleTest requires of parameter names.
                             return fmt::format("{}x{}{}", screen.x, screen.y,
                                                std::get<1>(info.param) ? "Mirrored" : "Plain");
                         });

}  // namespace
