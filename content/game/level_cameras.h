#pragma once

#include "platform/graphics/camera.h"

class Player;

namespace content {

/// Points the camera set-ups at this level. The ready one takes in the whole arena. The play one follows the player:
/// from far enough to show the doors while there is a room to choose, and then close on that room and its door, with
/// the room, as high as its blocks, drawn clear of the display.
class LevelCameras final : public platform::Component {
public:
    /// `roomSize` is a room's floor, across and deep.
    LevelCameras(Player& player, float arenaWidth, platform::Vec2 roomSize)
        : player(player), arenaWidth(arenaWidth), roomSize(roomSize) {}

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Frame();

    Player& player;
    float arenaWidth;
    platform::Vec2 roomSize;
    platform::Ref<platform::VirtualCamera> playCamera;
    float settled = 0;  ///< Runs from 0 to 1 once the player has a room.
};

}  // namespace content
