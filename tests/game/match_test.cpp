/*
 * Drives the real game from a test: boots a level, then moves characters, taps the screen and
 * spawns foes through the game's own objects. StartMatch has to come first, because the other
 * helpers reach into the loaded level. Teleport and TapScreen each run a frame, so the game has
 * had a chance to react when they return; PickUp, Throw and the spawning helpers build on that.
 */
#include "tests/game/match_test.h"

#include <stdexcept>

#include "content/boot.h"
#include "framework/core/save_service.h"
#include "framework/ui/loading_panel.h"
#include "game/ai/boss_fsm.h"
#include "game/ai/enemy_fsm.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/character_currency.h"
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
    Await("the level", [] { return CurrentLevel() != nullptr; });

    // Done as soon as the level exists, before loading is waited out; otherwise the countdown and
    // the opponents could act during that wait.
    if (options.isQuiet) {
        Level().GetComponentInChildren<CountdownHandler>()->StopAllRoutines();
        for (Opponent* opponent : Map().opponents) opponent->OpponentFsmController->StopAllRoutines();
    }
    const LoadingPanel& overlay = *Scenes().FindComponent<LoadingPanel>();
    Await("the end of loading", [&] { return !overlay.IsVisible() && Scenes().FindLoaded("Loading") == nullptr; });
}

void MatchTest::StartQuietMatch(bool inMirroredRoom) {
    StartMatch({.isQuiet = true});
    Teleport(ThePlayer(), (*std::ranges::find(Map().Rooms, inMirroredRoom, &RoomBase::IsReverse))->Position());
    // The quiet start stopped the countdown, so its end is called by hand. The teleport comes
    // first, so that the player is already in the chosen room.
    Map().HandleCountdownComplete();
    Step();
}

int MatchTest::Money(const CharacterBase& character) {
    return character.CharacterCurrencyController->GetCurrency();
}

void MatchTest::SetMoney(int amount, const CharacterBase& character) {
    CharacterCurrencyController& purse = *character.CharacterCurrencyController;
    purse.SetEnabled(false);
    // AddCurrency takes a difference, negative when the sum goes down: from 30 to 10 it adds -20.
    purse.AddCurrency(amount - purse.GetCurrency());
}

void MatchTest::Teleport(CharacterBase& character, Vec3 position) {
    character.Object().SetPosition(Flat(position));
    Step();
}

void MatchTest::TapScreen() {
    const Finger finger{.position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.25f)};
    // Press and release both come before the one step, so no frame runs between them.
    Input().PressFinger(finger);
    Input().ReleaseFinger(finger);
    Step();
}

ThrowableObject& MatchTest::PickUp(SnapSize size) {
    Await("a block to pick up", [size] {
        const ThrowableObject* block = Supply().GetClosestThrowable(size);
        return block != nullptr && block->IsInteractable;
    });
    ThrowableObject& block = *Supply().GetClosestThrowable(size);
    // The step inside Teleport is the frame in which the player takes the block it now stands at.
    Teleport(ThePlayer(), block.Position());
    EXPECT_EQ(Hands().CurrentThrowable(), &block);
    return block;
}

ThrowableObject& MatchTest::Throw(SnapSize size) {
    ThrowableObject& block = PickUp(size);
    Teleport(ThePlayer(), OutsideDoor(PlayersRoom(), -4));
    TapScreen();
    Run(1.2);
    return block;
}

SimpleEnemy& MatchTest::SpawnEnemy(Vec3 position, bool isHunting) {
    // A wave of one, through the spawner itself, so that it is listed as in play.
    EnemySpawner& spawner = Spawner();
    auto& single = Records().Create<EnemySpawnSO>("single");
    single.WaveSpawnRate = 0;
    single.WaveCount = {1};
    // The spawner's own waves and switch are put aside for one step and then restored, so that a
    // match with spawning off stays that way.
    const EnemySpawnSO* waves = std::exchange(spawner.enemySpawnSo, &single);
    const bool couldSpawn = std::exchange(spawner.CanSpawn, true);
    Step();
    spawner.CanSpawn = couldSpawn;
    spawner.enemySpawnSo = waves;

    // The newest child is taken to be the enemy just made, so the step above must have spawned
    // one.
    SimpleEnemy& enemy = *spawner.spawnParent->Children().back()->GetComponent<SimpleEnemy>();
    enemy.CharactersRoom = PlayersRoom();
    Step();
    enemy.FsmControllerSimpleEnemy->SetEnabled(isHunting);
    Run(0.2);
    // An enemy meant to stand still is idled and loses its agent before the teleport, so that it
    // does not walk off from `position`.
    if (!isHunting) Send(enemy, FSMBehaviour::Idle);
    enemy.GetComponent<NavAgent>()->SetEnabled(isHunting);
    Teleport(enemy, position);
    return enemy;
}

Boss& MatchTest::SpawnStillBoss(Vec3 position) {
    Spawner().SpawnRandomBoss();
    Boss& boss = TheBoss();
    // Switched off before Teleport runs a frame, so that the controller does not act in it.
    boss.BossFsmController->SetEnabled(false);
    Teleport(boss, position);
    return boss;
}

void MatchTest::Await(const std::string& what, const std::function<bool()>& isDone, double seconds) {
    // An exception ends the test even from inside a helper, where a fatal assertion would only
    // leave that helper.
    if (!RunUntil(isDone, seconds)) throw std::runtime_error("waited in vain for " + what);
}

testing::AssertionResult MatchTest::HappensAfter(double seconds, const std::function<bool()>& happened) {
    // Three frames of leeway on either side. With frames of 0.02 s, 25 s is checked at 24.94 s and
    // again at 25.06 s.
    const double slack = 3 * frameTime;
    Run(seconds - slack);
    if (happened()) return testing::AssertionFailure() << "it happened too early";
    Run(2 * slack);
    return happened() ? testing::AssertionSuccess() : testing::AssertionFailure() << "it has not happened";
}
