/*
 * Lays out the status displays at the top of the screen: opponents, countdown, boss health, raid
 * timer and barricade. Each builder makes images and labels under the canvas and hands them to a
 * game component on the display's root object, which it can then work without knowing the layout.
 * Most of what comes and goes hangs below that root, so hiding it leaves the component's own
 * object active. The setup's events for the countdown's end and the boss's arrival are bound here
 * as well.
 */
#include "content/hud/parts.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/level_canvas_handler.h"
#include "game/arena/countdown_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/boss_widgets.h"
#include "game/hud/health_bars.h"
#include "game/hud/opponents_ui.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

constexpr float kSideMargin = 30;

const Color kGloss{1, 1, 1, 0.3f};

/// A lighter streak along a bar, to be filled as far as the bar is.
Image& AddGloss(Image& bar) {
    const Vec2 size = bar.GetComponent<UIRect>()->Size();
    // Keeps the streak off the bar's round ends. A bar of 540 by 52 gives an inset of 15.6 and a
    // streak 508.8 long. The bar must have its size by now, as everything here is a share of it.
    const float inset = size.y * 0.3f;
    Image& gloss = AddPill(bar.Object(), {{0, size.y * 0.22f}, {size.x - 2 * inset, size.y * 0.26f}}, kGloss);
    gloss.fill = ImageFill::Horizontal;
    return gloss;
}

/// A round, outlined ground for a number.
SceneObject& AddDial(SceneObject& parent, const Box& box, Color color) {
    SceneObject& dial = AddImage(parent, "ui/circle", box, palette::kInk).Object();
    // The smaller circle leaves a rim of ink 7 wide. It is the outer circle that is returned, so
    // what a caller adds to the dial comes after both.
    AddImage(dial, "ui/circle", Fill(Vec2(7)), color);
    return dial;
}

void AddOpponents(SceneObject& canvas, const MatchHudSetup& setup) {
    constexpr float kPortraitSize = 68;
    constexpr float kGap = 14;
    // The first colour is left out, as it belongs to no opponent. Four colours give 3 * 82 + 28 =
    // 274. The list must not be empty, since its unsigned size less one would wrap round.
    const float width = static_cast<float>(setup.characterColors.size() - 1) * (kPortraitSize + kGap) + 2 * kGap;
    // A box is placed by its middle, so adding half the width keeps the left edge at the margin
    // however many opponents there are.
    const Box box{{kSideMargin + width / 2, kSecondRowY}, {width, 84}, anchor::kTopLeft};
    SceneObject& row = AddPill(canvas, box, palette::kShade).Object();
    row.Add<RowLayout>().spacing = kGap;
    auto& opponents = row.Add<OpponentsUI>();
    for (std::size_t i = 1; i < setup.characterColors.size(); ++i) {
        SceneObject& slot = AddRect(row, "Opponent", {.size = Vec2(kPortraitSize)});
        // Both image lists grow by one in each pass, so the same index in either means the same
        // opponent.
        opponents.opponentsImage.push_back(&AddImage(slot, "hud/alert", Fill(Vec2(-20), {0, -2})));
        AddPortrait(slot, Fill(), setup.characterColors[i]);
        opponents.opponentsDeadImage.push_back(&AddImage(slot, "hud/knocked_out", Fill()));
    }
    // Bound to the boss's arrival, whatever the handler's name says about the countdown.
    ResponseTo(setup.bossArrived, row).Add(&opponents, &OpponentsUI::HandleCountdownComplete);
}

void AddCountdown(SceneObject& canvas, const MatchHudSetup& setup) {
    SceneObject& root = AddRect(canvas, "Countdown");
    auto& countdown = root.Add<CountdownHandler>();
    countdown.countdownCompleteEvent = &setup.countdownComplete;
    countdown.countDownTime = setup.countdownSeconds;
    // The level's banners fly over the rooms, and the countdown's seconds are the player's to choose in.
    setup.level.GetComponentInChildren<VelmoraGames::LevelCanvasHandler>(Inactive::Include)
        ->OnHeaderTextShown.Add(&countdown, [&countdown](VelmoraGames::HeaderTextTutorial& banner) {
            countdown.HoldBackWhileUp(banner.Object());
        });

    // The handler shows the radial image and leaves it empty; the dial is its child so as to appear with it.
    SceneObject& clock = AddRect(root, "Clock", {{0, kSecondRowY}, {112, 112}, anchor::kTop});
    countdown.radialFillImage = &AddImage(clock, "ui/ring", Fill());
    countdown.radialFillImage->fill = ImageFill::Radial;
    AddDial(countdown.radialFillImage->Object(), Fill(), palette::kOrange);
    // A child of the clock and not of the ring, so it does not depend on the ring being shown. It
    // starts with the full time.
    countdown.countdownText = &AddLabel(clock, CountdownText(setup.countdownSeconds), Fill(Vec2(14)), 68);

    // They are gone before the barricade's bar, which has the same place, can show.
    const Box noticeBox{{290, kSecondRowY}, {440, 84}, anchor::kTop};
    const auto addNoticeText = [](Image& notice, std::string text) {
        return &AddLabel(notice.Object(), std::move(text), Fill({24, 8}, {0, 3}), 44);
    };
    SceneObject& choose = AddRect(root, "Choose A Room");
    setup.level.chooseRoomPanel = choose;
    // Reaches from 290 - 220 = 70 rightwards, which clears the clock, whose right edge is at 56.
    countdown.chooseARoomPanel = &AddPlate(choose, noticeBox, palette::kOrange);
    countdown.chooseARoomText = addNoticeText(*countdown.chooseARoomPanel, "CHOOSE A ROOM");
    // Hangs from the root, beside the other notice's parent, so that hiding the request to choose
    // cannot hide this one too.
    countdown.capturedPanel = &AddPlate(root, noticeBox, palette::kGreen);
    countdown.capturedText = addNoticeText(*countdown.capturedPanel, "ROOM CAPTURED!");
    // The plate and its text have separate colours, so both need their alpha at zero for the
    // notice to start unseen while its objects are active.
    countdown.capturedPanel->color.a = countdown.capturedText->color.a = 0;

    // The handler's own object stays, since a player who is placed at zero still gets the notice of the capture.
    ResponseTo(setup.countdownComplete, root).Add(&clock, [&clock] { clock.SetActive(false); });
}

void AddBossHealth(SceneObject& canvas, const MatchHudSetup& setup) {
    SceneObject& root = AddRect(canvas, "Boss Health", {{0, kThirdRowY}, {760, 100}, anchor::kTop});
    auto& boss = root.Add<BossHealthUI>();
    boss.panel = &AddRect(root, "Panel");
    boss.fillImage = &AddBar(*boss.panel, {{-80, 0}, {540, 52}}, palette::kRed);
    boss.fillImage2 = &AddGloss(*boss.fillImage);
    AddLabel(*boss.panel, "BOSS", {{-80, 0}, {300, 50}}, 36);
    boss.alertIndicator = &AddImage(*boss.panel, "hud/alert", {{-370, 0}, Vec2(2 * kRowHalfHeight)});
    AddImage(boss.alertIndicator->Object(), "hud/boss", Fill(Vec2(20), {0, 2}));

    // Outside the panel with the bar, so that it can show while that panel is hidden.
    boss.bossDiedPanel = &AddPlate(root, {.size = {580, 96}}, palette::kGold).Object();
    AddLabel(*boss.bossDiedPanel, "BOSS DEFEATED!", Fill({30, 12}, {0, 4}), 54);
    boss.bossDiedPanel->SetActive(false);

    // The panel is made active first, so that the handler finds it showing.
    ResponseTo(setup.bossArrived, root).Add(&boss, [&boss] {
        boss.panel->SetActive(true);
        boss.HandleCountdownComplete();
    });
}

void AddBossCooldown(SceneObject& canvas) {
    // Shares the third row with the boss's bar. The bar ends at -80 + 270 = 190 from the screen's
    // middle, and this starts at 320 - 118 = 202.
    SceneObject& root = AddRect(canvas, "Boss Cooldown", {{320, kThirdRowY}, {236, 52}, anchor::kTop});
    auto& cooldown = root.Add<BossAttackCooldownUI>();
    cooldown.panel = &AddPill(root, {.size = {236, 52}}, palette::kInk).Object();
    AddLabel(*cooldown.panel, "RAID IN", {{88, 0}, {140, 48}, anchor::kLeft}, 32);
    SceneObject& dial = AddDial(*cooldown.panel, {{-34, 0}, {84, 84}, anchor::kRight}, palette::kPurple);
    cooldown.countdownText = &AddLabel(dial, "", Fill(Vec2(10)), 44);
}

void AddBarricade(SceneObject& canvas) {
    const Vec2 size{340, 52};
    // The middle lies 30 + 170 = 200 in from the right, which leaves the same margin there as the
    // opponents have on the left.
    SceneObject& root =
        AddRect(canvas, "Barricade", {{-kSideMargin - size.x / 2, kSecondRowY}, size, anchor::kTopRight});
    auto& barricade = root.Add<RoomBarricadeUI>();
    SceneObject& panel = AddRect(root, "Panel");
    barricade.HealthBarPanel = &panel;
    barricade.HealthFillImage = &AddBar(panel, {.size = size}, palette::kBlue);
    barricade.HealthFillImage2 = &AddGloss(*barricade.HealthFillImage);
    AddLabel(panel, "BARRICADE", Fill({44, 2}, {10, 0}), 32);
    AddImage(panel, "hud/barricade", {{-6, 4}, {80, 80}, anchor::kLeft});
}

}  // namespace

// The five displays share no objects but the canvas, so their order here settles only their order
// as its children.
void AddStatusRows(SceneObject& canvas, const MatchHudSetup& setup) {
    AddOpponents(canvas, setup);
    AddCountdown(canvas, setup);
    AddBossHealth(canvas, setup);
    AddBossCooldown(canvas);
    AddBarricade(canvas);
}

}  // namespace content::hud
