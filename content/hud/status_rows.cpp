#include "content/hud/parts.h"
#include "game/arena/countdown_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/boss_widgets.h"
#include "game/hud/health_bars.h"
#include "game/hud/opponents_ui.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

// From the top of the screen. The countdown and its notices are gone before the boss and the barricade take their rows.
constexpr float kOpponentsY = -222;
constexpr float kBossY = -342;
constexpr float kBarricadeY = -444;

const Color kGloss{1, 1, 1, 0.3f};

/// A lighter streak along a bar, to be filled as far as the bar is.
Image& AddGloss(Image& bar) {
    const Vec2 size = bar.GetComponent<UIRect>()->Size();
    const float inset = size.y * 0.3f;
    Image& gloss = AddPill(bar.Object(), {{0, size.y * 0.22f}, {size.x - 2 * inset, size.y * 0.26f}}, kGloss);
    gloss.fill = ImageFill::Horizontal;
    return gloss;
}

/// A round, outlined ground for a number.
SceneObject& AddDial(SceneObject& parent, const Box& box, Color color) {
    SceneObject& dial = AddImage(parent, "ui/circle", box, palette::kInk).Object();
    AddImage(dial, "ui/circle", Fill(Vec2(7)), color);
    return dial;
}

void AddOpponents(SceneObject& canvas, const MatchHudSetup& setup) {
    SceneObject& row = AddRow(canvas, "Opponents", {{0, kOpponentsY}, {900, 104}, anchor::kTop}, 40);
    auto& opponents = row.Add<OpponentsUI>();
    for (std::size_t i = 1; i < setup.characterColors.size(); ++i) {
        SceneObject& slot = AddRect(row, "Opponent", {.size = {100, 100}});
        opponents.opponentsImage.push_back(&AddImage(slot, "hud/alert", Fill(Vec2(-26), {0, -2})));
        AddPortrait(slot, Fill(), setup.characterColors[i]);
        opponents.opponentsDeadImage.push_back(&AddImage(slot, "hud/knocked_out", Fill()));
    }
    ResponseTo(setup.bossArrived, row).Add(&opponents, &OpponentsUI::HandleCountdownComplete);
}

void AddCountdown(SceneObject& canvas, const MatchHudSetup& setup) {
    SceneObject& root = AddRect(canvas, "Countdown");
    auto& countdown = root.Add<CountdownHandler>();
    countdown.countdownCompleteEvent = &setup.countdownComplete;
    countdown.countDownTime = setup.countdownSeconds;

    // The handler shows the radial image and leaves it empty; the dial is its child so as to appear with it.
    SceneObject& clock = AddRect(root, "Clock", {{0, kBossY}, {124, 124}, anchor::kTop});
    countdown.radialFillImage = &AddImage(clock, "ui/ring", Fill());
    countdown.radialFillImage->fill = ImageFill::Radial;
    AddDial(countdown.radialFillImage->Object(), Fill(), palette::kOrange);
    countdown.countdownText = &AddLabel(clock, CountdownText(setup.countdownSeconds), Fill(Vec2(14)), 76);

    const Box noticeBox{{0, kBarricadeY}, {520, 70}, anchor::kTop};
    const auto addNoticeText = [](Image& notice, std::string text) {
        return &AddLabel(notice.Object(), std::move(text), Fill({24, 6}), 48);
    };
    SceneObject& choose = AddRect(root, "Choose A Room");
    setup.level.chooseRoomPanel = choose;
    countdown.chooseARoomPanel = &AddPill(choose, noticeBox, palette::kShade);
    countdown.chooseARoomText = addNoticeText(*countdown.chooseARoomPanel, "CHOOSE A ROOM");
    countdown.capturedPanel = &AddPill(root, noticeBox, palette::kGreen);
    countdown.capturedText = addNoticeText(*countdown.capturedPanel, "ROOM CAPTURED!");
    countdown.capturedPanel->color.a = countdown.capturedText->color.a = 0;

    // The handler's own object stays, since a player who is placed at zero still gets the notice of the capture.
    ResponseTo(setup.countdownComplete, root).Add(&clock, [&clock] { clock.SetActive(false); });
}

void AddBossHealth(SceneObject& canvas, const MatchHudSetup& setup) {
    SceneObject& root = AddRect(canvas, "Boss Health", {{0, kBossY}, {760, 120}, anchor::kTop});
    auto& boss = root.Add<BossHealthUI>();
    boss.panel = &AddRect(root, "Panel");
    boss.fillImage = &AddBar(*boss.panel, {.size = {620, 58}}, palette::kRed);
    boss.fillImage2 = &AddGloss(*boss.fillImage);
    AddLabel(*boss.panel, "BOSS", {.size = {300, 54}}, 38);
    boss.alertIndicator = &AddImage(*boss.panel, "hud/alert", {{-340, 0}, {140, 140}});
    AddImage(boss.alertIndicator->Object(), "hud/boss", Fill(Vec2(26), {0, 2}));

    boss.bossDiedPanel = &AddPlate(root, {.size = {620, 110}}, palette::kGold).Object();
    AddLabel(*boss.bossDiedPanel, "BOSS DEFEATED!", Fill({30, 14}, {0, 4}), 60);
    boss.bossDiedPanel->SetActive(false);

    ResponseTo(setup.bossArrived, root).Add(&boss, [&boss] {
        boss.panel->SetActive(true);
        boss.HandleCountdownComplete();
    });
}

void AddBossCooldown(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Boss Cooldown", {{340, kBossY}, {104, 104}, anchor::kTop});
    auto& cooldown = root.Add<BossAttackCooldownUI>();
    cooldown.panel = &AddDial(root, Fill(), palette::kPurple);
    cooldown.countdownText = &AddLabel(*cooldown.panel, "", Fill(Vec2(14)), 54);
    AddLabel(*cooldown.panel, "NEXT RAID", {{0, -4}, {190, 40}, anchor::kBottom}, 28);
}

void AddBarricade(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Barricade", {{0, kBarricadeY}, {480, 72}, anchor::kTop});
    auto& barricade = root.Add<RoomBarricadeUI>();
    barricade.HealthBarPanel = &AddRect(root, "Panel");
    barricade.HealthFillImage = &AddBar(*barricade.HealthBarPanel, {.size = {420, 48}}, palette::kBlue);
    barricade.HealthFillImage2 = &AddGloss(*barricade.HealthFillImage);
    AddLabel(*barricade.HealthBarPanel, "BARRICADE", {.size = {300, 44}}, 30);
    AddImage(*barricade.HealthBarPanel, "hud/barricade", {{-226, 4}, {76, 76}});
}

}  // namespace

void AddStatusRows(SceneObject& canvas, const MatchHudSetup& setup) {
    AddOpponents(canvas, setup);
    AddCountdown(canvas, setup);
    AddBossHealth(canvas, setup);
    AddBossCooldown(canvas);
    AddBarricade(canvas);
}

}  // namespace content::hud
