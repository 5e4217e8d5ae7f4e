#include "tests/game/match_test.h"

#include "content/boot.h"
#include "framework/core/save_service.h"
#include "framework/ui/loading_panel.h"
#include "game/ai/enemy_fsm.h"
#include "game/ai/enemy_spawner.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/countdown_handler.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/hud/tutorial_manager.h"
#include "platform/device/device.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/input.h"

using namespace platform;
using namespace VelmoraGames;

void MatchTest::StartMatch(const Options& options) {
    SaveService::Set("Velmora.LevelService.CurrentLevelNumber", options.level);
    TutorialManager::SetHasCompletedTutorial(!options.withTutorial);
    content::Boot({.assetsDir = AssetsDir()});
    ASSERT_TRUE(RunUntil([] { return CurrentLevel() != nullptr; }));

    if (options.isQuiet) {
        Level().GetComponentInChildren<CountdownHandler>()->StopAllRoutines();
        for (Opponent* opponent : Map().opponents) opponent->OpponentFsmController->StopAllRoutines();
    }
    const LoadingPanel& overlay = *Scenes().FindComponent<LoadingPanel>();
    ASSERT_TRUE(RunUntil([&] { return !overlay.IsVisible() && Scenes().FindLoaded("Loading") == nullptr; }));
}

void MatchTest::StartQuietMatch(bool inMirroredRoom) {
    StartMatch({.isQuiet = true});
    Teleport(ThePlayer(), (*std::ranges::find(Map().Rooms, inMirroredRoom, &RoomBase::IsReverse))->Position());
    Map().HandleCountdownComplete();
    Step();
}

void MatchTest::Teleport(CharacterBase& character, Vec3 position) {
    character.Object().SetPosition(Flat(position));
    Step();
}

void MatchTest::TapScreen() {
    const Finger finger{.position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.25f)};
    Input().PressFinger(finger);
    Input().ReleaseFinger(finger);
    Step();
}

ThrowableObject& MatchTest::PickUp(SnapSize size) {
    const RoomThrowablesHandler& supply = *PlayersRoom().RoomThrowablesHandler;
    EXPECT_TRUE(RunUntil([&] {
        const ThrowableObject* block = supply.GetClosestThrowable(size);
        return block != nullptr && block->IsInteractable;
    }));
    ThrowableObject& block = *supply.GetClosestThrowable(size);
    Teleport(ThePlayer(), block.Position());
    EXPECT_EQ(ThePlayer().CharacterThrowController->CurrentThrowable(), &block);
    return block;
}

ThrowableObject& MatchTest::Throw(SnapSize size) {
    ThrowableObject& block = PickUp(size);
    Teleport(ThePlayer(), PlayersRoom().DoorPosition->Position() - PlayersRoom().Object().Forward() * 4.0f);
    TapScreen();
    Run(1.2);
    return block;
}

SimpleEnemy& MatchTest::SpawnEnemy(Vec3 position, bool isHunting) {
    // A wave of one, through the spawner itself, so that it is listed as in play.
    EnemySpawner& spawner = *Level().EnemySpawner;
    auto& single = Records().Create<EnemySpawnSO>("single");
    single.WaveSpawnRate = 0;
    single.WaveCount = {1};
    const EnemySpawnSO* waves = std::exchange(spawner.enemySpawnSo, &single);
    const bool couldSpawn = std::exchange(spawner.CanSpawn, true);
    Step();
    spawner.CanSpawn = couldSpawn;
    spawner.enemySpawnSo = waves;

    SimpleEnemy& enemy = *spawner.spawnParent->Children().back()->GetComponent<SimpleEnemy>();
    enemy.CharactersRoom = PlayersRoom();
    Step();
    enemy.FsmControllerSimpleEnemy->SetEnabled(isHunting);
    Run(0.2);
    if (!isHunting) enemy.FsmControllerSimpleEnemy->ChangeFSM(FSMBehaviour::Idle);
    enemy.GetComponent<NavAgent>()->SetEnabled(isHunting);
    Teleport(enemy, position);
    return enemy;
}
