#pragma once

#include "platform/scene/component.h"

class Player;

namespace content {

/// Points the camera set-ups at this level: the ready one takes in all of `arenaWidth`, and the play one follows the
/// player, leaning toward the door of its room.
class LevelCameras final : public platform::Component {
public:
    LevelCameras(Player& player, float arenaWidth) : player(player), arenaWidth(arenaWidth) {}

private:
    void WhenCreated() override;
    void EachFrame() override;

    Player& player;
    float arenaWidth;
};

}  // namespace content
