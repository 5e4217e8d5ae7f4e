/*
 * Brings rooms into the situations that the tests of computer-controlled characters start from, by
 * building, opening tanks and throwing blocks as the game would.
 */
#include "tests/game/ai/ai_test.h"

#include "game/arena/barricade.h"
#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_throwables_handler.h"

HelperPlatformBuyController& AiTest::TankOf(RoomBase& room) {
    if (!room.HelperPlatformController) BuildIn<BuildableHelperPlatform>(room);
    return *room.HelperPlatformController->HelperPlatformBuyController;
}

Helper& AiTest::GrantHelper(RoomBase& room) {
    HelperPlatformBuyController& tank = TankOf(room);
    tank.OpenTank();
    // A tank that has filled the room never gets ready again.
    constexpr double kLongestCycle = 7;
    // Waits until the tank could sell again, so the helper just released is the last in the room's
    // list.
    EXPECT_TRUE(RunUntil([&] { return tank.CanSpawn(); }, kLongestCycle) || tank.HasReachedMaxCapacity());
    return *room.RoomHelperHandler->Helpers().back();
}

void AiTest::CloseBarricade() {
    for (const SnapSize size : Supply().firstSpawnSizes) {
        // Stops throwing once the barricade is closed, even if sizes remain.
        if (!Barricade().IsBarricadeClosed()) Throw(size);
    }
    ASSERT_TRUE(Barricade().IsBarricadeClosed());
    Teleport(ThePlayer(), PlayersRoom().Position());
    Run(1.2);  // The ground is rebuilt.
}
