#pragma once

#include "framework/core/game_service.h"
#include "game/ai/enemy_spawner.h"
#include "game/ai/fsm.h"
#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "tests/support/engine_test.h"

class ThrowableObject;
enum class SnapSize;

/// The real game, booted headless into a level, and what the tests of every folder do with it.
class MatchTest : public EngineTest {
protected:
    struct Options {
        int level = 0;
        bool withTutorial = false;
        /// No countdown, and so no waves and no boss; the opponents stand still.
        bool isQuiet = false;
    };

    using EngineTest::EngineTest;

    /// Runs until the loading screens have gone, a second or two into the level.
    void StartMatch(const Options& options);
    /// A quiet first level, with everyone in a room of their own and the player in a plain or a mirrored one.
    void StartQuietMatch(bool inMirroredRoom = false);

    // Who and what is there.

    static VelmoraGames::GameService& Game() { return *VelmoraGames::Velmora::GetService<VelmoraGames::GameService>(); }
    static SceneLevelHandler& Level() { return *CurrentLevel(); }
    static MapController& Map() { return *CurrentMap(); }
    static EnemySpawner& Spawner() { return *Level().EnemySpawner; }
    static Player& ThePlayer() { return *CurrentPlayer(); }
    static Opponent& Rival(int index = 0) { return *Map().opponents[index]; }
    static Boss& TheBoss() { return *CurrentBoss(); }
    static RoomBase& PlayersRoom() { return *ThePlayer().CharactersRoom; }
    static RoomBase& RivalsRoom() { return *Rival().CharactersRoom; }
    static RoomBarricade& Barricade() { return *PlayersRoom().RoomBarricade; }
    static RoomTargets& Targets() { return *PlayersRoom().RoomTargets; }
    static RoomThrowablesHandler& Supply(const RoomBase& room = PlayersRoom()) { return *room.RoomThrowablesHandler; }
    static CharacterThrowController& Hands(const IThrower& thrower = ThePlayer()) {
        return *thrower.CharacterThrowController;
    }
    /// That far straight out from the room's door; inside the room for a distance below 0.
    static platform::Vec3 OutsideDoor(const RoomBase& room, float distance) {
        return room.DoorPosition->Position() + room.Object().Forward() * distance;
    }

    // Reading and setting their state.

    /// Each test has records of its own, and may set the numbers that it needs.
    template <class Record>
    static Record& Tune(const Record* record) {
        return const_cast<Record&>(*record);
    }

    static int Money(const CharacterBase& character = ThePlayer());
    /// Also ends the character's income.
    static void SetMoney(int amount, const CharacterBase& character = ThePlayer());

    static float Wounds(const IDamagable& target) { return target.MaxHealth - target.CurrentHealth(); }
    static float Wounds(const CharacterBase& character) { return Wounds(*character.Health); }
    /// With one blow of all the health that it has left.
    static void Kill(IDamagable& target) { target.TakeDamage(target.CurrentHealth()); }
    static void Kill(const CharacterBase& character) { Kill(*character.Health); }
    /// Gives it more health than a test's blows take away; its maximum stays.
    static void Toughen(const CharacterBase& character) { character.Health->TakeDamage(-100 * kLethalDamage); }

    static bool IsIn(const CharacterBase& character, FSMBehaviour state) {
        return character.GetComponent<FSMControllerBase>()->IsCurrentState(state);
    }
    static void Send(const CharacterBase& character, FSMBehaviour state) {
        character.GetComponent<FSMControllerBase>()->ChangeFSM(state);
    }

    // Making things happen.

    /// Puts a character there at once, and runs the frame in which triggers notice.
    void Teleport(CharacterBase& character, platform::Vec3 position);
    /// A finger comes down on the joystick and is lifted again.
    void TapScreen();
    /// Has the player pick up a waiting block of its room.
    ThrowableObject& PickUp(SnapSize size);
    /// Has the player pick one up and throw it, and runs until it has landed.
    ThrowableObject& Throw(SnapSize size);

    /// A wave enemy of the level that the spawner lists and that belongs to the player's room. It stands still and
    /// attacks nothing unless `isHunting`.
    SimpleEnemy& SpawnEnemy(platform::Vec3 position, bool isHunting = false);
    /// A boss of the level that chooses its targets, but neither walks nor strikes of its own accord.
    Boss& SpawnStillBoss(platform::Vec3 position = platform::Vec3(0));

    // Waiting.

    /// For what the rest of a test cannot do without: the test fails and ends if it does not come about.
    void Await(const std::string& what, const std::function<bool()>& isDone, double seconds = 10);
    /// Runs to just before `seconds` have passed and then to just after: `happened` must turn true in between.
    [[nodiscard]] testing::AssertionResult HappensAfter(double seconds, const std::function<bool()>& happened);
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "is " << glm::distance(arg, point) << " away";
    return glm::distance(arg, point) < tolerance;
}

inline auto IsAt(platform::Vec3 point) {
    return IsNear(point, 0.01f);
}
