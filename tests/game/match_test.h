#pragma once

#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "tests/support/engine_test.h"

class ThrowableObject;
enum class SnapSize;

/// The real game, booted headless into a level.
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

    static SceneLevelHandler& Level() { return *CurrentLevel(); }
    static MapController& Map() { return *CurrentMap(); }
    static Player& ThePlayer() { return *CurrentPlayer(); }
    static RoomBase& PlayersRoom() { return *ThePlayer().CharactersRoom; }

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
};
