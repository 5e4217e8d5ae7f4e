/*
 * Answers what the display shows by building the real draw list, and drives the countdown and the
 * boss's arrival for the HUD tests.
 */
#include "tests/game/hud/hud_test.h"

#include "game/arena/countdown_handler.h"
#include "game/hud/boss_widgets.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui_rect.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

UIDrawList Drawn() {
    // The layout must come first, so that the list reflects changes made since the last frame.
    LayOutUI();
    UIDrawList list;
    CollectUI(list);
    return list;
}

}  // namespace

bool HudTest::IsDrawn(const Graphic& graphic) {
    const UIDrawList list = Drawn();
    const auto isIt = [&](const UIDrawItem& item) { return item.image == &graphic || item.text == &graphic; };
    return std::ranges::any_of(list.screen, isIt) || std::ranges::any_of(list.world, isIt);
}

std::vector<std::string> HudTest::ScreenTexts() {
    const UIDrawList list = Drawn();
    std::vector<std::string> texts;
    for (const UIDrawItem& item : list.screen) {
        if (item.text != nullptr) texts.push_back(item.text->text);
    }
    return texts;
}

void HudTest::EndCountdown() {
    Widget<CountdownHandler>().HandleCountdownComplete();
    // Comes after the completion, which may already have set the waves going; stopping the
    // routines ends those under way.
    Spawner().CanSpawn = false;
    Spawner().StopAllRoutines();
}

Boss& HudTest::BringBoss() {
    // The boss exists before the event is raised, so listeners can find it.
    Boss& boss = SpawnStillBoss();
    Widget<BossHealthUI>().GetComponent<GameEventListener>()->gameEvent->Raise();
    Run(1.1);
    return boss;
}
