/*
 * Hurts the player and thrown blocks, lets a measured time pass, and checks whether the health
 * bars are drawn and how full they are. The last test does the same for the notice of a taken
 * room. The waits sit just before and just after the moments when a bar should fade, so changing a
 * display time means changing them too.
 */
#include "game/hud/health_bars.h"

#include "game/arena/throwable_object.h"
#include "game/characters/health.h"
#include "game/hud/feedback_ui.h"
#include "platform/ui/canvas.h"
#include "tests/game/hud/hud_test.h"

using namespace platform;

namespace {

TEST_F(HudTest, ThePlayersBarFollowsItUntilTwoSecondsAfterTheLastHit) {
    StartQuietMatch();
    const Image& bar = *Widget<PlayerHealthUI>().fillImage;
    PlayerHealth& health = *ThePlayer().PlayerHealth;
    Run(3);
    EXPECT_FALSE(IsDrawn(bar));

    health.TakeDamage(health.MaxHealth / 4);
    Run(1.5);
    health.TakeDamage(health.MaxHealth / 4);
    // That is 3.45 seconds after the first hit but 1.95 after the second, so the bar is still up
    // only because the second hit restarted the two seconds.
    Run(1.95);
    EXPECT_TRUE(IsDrawn(bar));
    EXPECT_EQ(bar.color.a, 1);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);
    const Vec2 overhead(Camera::Main()->WorldToScreenPoint(health.HealthBarPosition->Position()));
    EXPECT_LT(glm::distance(UIToScreen(Vec2(bar.Position())), overhead), 1);

    Run(0.4);
    EXPECT_FALSE(IsDrawn(bar));
}

TEST_F(HudTest, AHitWhileThePlayersBarFadesBringsItBackAndDeathHidesItAtOnce) {
    StartQuietMatch();
    const Image& bar = *Widget<PlayerHealthUI>().fillImage;
    ThePlayer().Health->TakeDamage(1);
    // The fade begins at 2 seconds, so the next hit lands 0.1 seconds into it.
    Run(2.1);
    ThePlayer().Health->TakeDamage(1);
    Run(0.5);
    EXPECT_TRUE(IsDrawn(bar));

    ThePlayer().Health->Die();
    Step();
    EXPECT_FALSE(IsDrawn(bar));
}

TEST_F(HudTest, TheBarricadeBarMeasuresAgainstItsStrengthAtTheLastThrow) {
    StartQuietMatch();
    const Image& bar = *Widget<RoomBarricadeUI>().HealthFillImage;
    ThrowableHealth& first = *Throw(SnapSize::OneXOne).ThrowableHealth;
    Run(2);
    EXPECT_FALSE(IsDrawn(bar)) << "thrown within two seconds of the claim";

    ThrowableHealth& second = *Throw(SnapSize::OneXOne).ThrowableHealth;
    first.TakeDamage(first.MaxHealth * 0.6f);
    Step();
    EXPECT_TRUE(IsDrawn(bar));
    // Two equal blocks count as 2 at the last throw. Losing 0.6 of one leaves 1.4 of 2, which is
    // 0.7.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.7f);
    first.Die();
    Step();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Widget<RoomBarricadeUI>().HealthFillImage2->FillAmount(), 0.5f);

    ThrowableHealth& third = *Throw(SnapSize::OneXOne).ThrowableHealth;
    // The throw sets a new full mark: two whole blocks now stand, and the lost one no longer
    // counts.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
    second.Die();
    third.Die();
    EXPECT_FALSE(Widget<RoomBarricadeUI>().HealthBarPanel->IsActive());
}

TEST_F(HudTest, WalkingIntoATakenRoomFlashesItsNotice) {
    StartMatch({.isQuiet = true});
    const FeedbackUI& notice = Widget<FeedbackUI>();
    // The rival entering its own room must not raise the notice.
    Teleport(Rival(), RivalsRoom().Position());
    EXPECT_FALSE(IsDrawn(*notice.panel) || IsDrawn(*notice.text));

    Teleport(ThePlayer(), RivalsRoom().Position());
    Run(0.6);
    EXPECT_EQ(notice.panel->color.a, 1);
    EXPECT_EQ(notice.text->color.a, 1);
    Run(0.25);
    EXPECT_FALSE(IsDrawn(*notice.panel) || IsDrawn(*notice.text));
}

}  // namespace
