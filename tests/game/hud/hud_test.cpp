#include "tests/game/hud/hud_test.h"

#include "game/ai/boss_fsm.h"
#include "game/ai/enemy_spawner.h"
#include "game/arena/countdown_handler.h"
#include "game/hud/boss_widgets.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui_rect.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

UIDrawList Drawn() {
    LayOutUI();
    UIDrawList list;
    CollectUI(list);
    return list;
}

}  // namespace

GameService& HudTest::Game() {
    return *Velmora::GetService<GameService>();
}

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
    Level().EnemySpawner->CanSpawn = false;
    Level().EnemySpawner->StopAllRoutines();
}

Boss& HudTest::BringBoss() {
    Level().EnemySpawner->SpawnRandomBoss();
    Boss& boss = *CurrentBoss();
    boss.BossFsmController->SetEnabled(false);
    Widget<BossHealthUI>().GetComponent<GameEventListener>()->gameEvent->Raise();
    Run(1.1);
    return boss;
}
