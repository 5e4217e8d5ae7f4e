#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/scene/ref.h"
#include "tools/playtest/sight.h"
#include "tools/playtest/walker.h"

class Player;

namespace playtest {

/// How a newcomer takes its time.
struct Habits {
    /// How many times slower than the quickest newcomer it reads, thinks and aims; above 0.
    double pace = 1;
    /// Decides where it aims, by its own generator, so that the game's numbers go as they would without it.
    std::uint64_t seed = 1;
};

/// Someone in their first match, who goes by the screen alone: it reads each new caption, walks toward the floor under
/// the tip of the drawn arrow, lets go only when a caption says so, and stands where it is when no arrow shows. Once
/// the tutorial has parted with it, it does as its last caption says: while its door shows a gap it fetches the nearest
/// block and throws it from the half circle, and otherwise it stands on the cheapest pad of its room that it can pay
/// for. When it is defeated it revives. It lasts for one match.
class Newcomer {
public:
    Newcomer(Player& player, Thumb& thumb, Habits habits = {});

    bool IsOver() const { return !player; }
    /// Call it before each frame of the match.
    void Act();

private:
    /// A place to go to, and what for, so that going there for something else is a new move.
    struct Move {
        platform::Vec3 place{0};
        int purpose = 0;
    };

    void ReadCaption();
    void FollowArrow(platform::Vec2 tip);
    void Revive(platform::Vec2 button);
    void PlayOn();
    /// Says whether there was a block to fetch.
    bool FetchBlock();
    void Shop();
    /// Goes to stand on a block or pad, and steps off and on again when it has not answered within the patience.
    void RunErrand(platform::Vec3 place, double patience);
    /// Walks there once it has taken its time over a new move, and says whether it has arrived.
    bool GoTo(Move move);
    bool HasGap() const;
    bool IsInRoom(platform::Vec3 point) const;
    /// What it has seen of the pads of its room, save the one at `errand`, to walk round.
    std::vector<platform::Volume> OtherPads(std::optional<platform::Vec3> errand) const;

    platform::Ref<Player> player;
    Thumb& thumb;
    Walker walker;
    Sight sight;
    double pace;
    platform::Random random;
    std::vector<const platform::Model*> blockLooks;
    std::vector<const platform::Model*> blockMats;
    std::vector<const platform::Model*> gatePosts;

    std::string caption;
    double readUntil = 0;  ///< Game seconds.
    std::optional<Move> move;
    double moveAt = 0;  ///< Game seconds, when the move begins.
    /// Where the arrow's tip last pointed, and how far off it the newcomer aims this time.
    std::optional<platform::Vec3> pointedAt;
    platform::Vec3 aimOff{0};
    bool isPlayingOn = false;
    std::optional<platform::Vec3> door;  ///< Where the arrow pointed in the throwing steps.
    std::optional<WorldBox> room;        ///< The floor of its room.
    /// The block or pad that it is after, whether it steps off it as it did not answer, and since when it has stood
    /// on it, in game seconds.
    std::optional<platform::Vec3> errandAt;
    bool isSteppingOff = false;
    std::optional<double> onErrandSince;
    std::optional<int> coinsOnErrand;       ///< The most that the counter has shown since it stepped on.
    std::optional<double> letGoAt;          ///< Game seconds, when it let go of a block by the half circle.
    std::optional<platform::Vec3> fetched;  ///< Where the block that it went for last stood.
    std::vector<platform::Vec3> refused;    ///< Where blocks stood that came back from the door, until it is shut.
};

}  // namespace playtest
