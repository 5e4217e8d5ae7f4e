#pragma once

#include "content/json.h"
#include "game/arena/throwable_object.h"
#include "game/characters/damagable.h"
#include "platform/physics/volume.h"

namespace content {

/// From one slot of a column to the next. A block's object is half of this above the block's underside.
inline constexpr float kSlotHeight = 1.1f;
inline constexpr float kBlockDepth = 1.2f;
/// The trigger that a player or opponent touches to pick a block up, about the block's middle. To the front and back it
/// reaches over the block's mat, as far as one who walks up to the block and stops at the mat stands; to the sides, as
/// far as the waiting one-column blocks are drawn, so that one who stands against such a block's side has reached it.
/// Any wider, and a walk to one block of a room's row would touch its neighbours: reaching as far as a waiting
/// two-column block is drawn, a newcomer walking to the tutorial's block took its neighbour.
inline const platform::Vec3 kPickUpSize{1.4f, 1.6f, 2.0f};

/// The blocks of one size: their health, and a template for each of their looks.
struct BlockRecord final : platform::Record {
    struct Look {
        const BlockRecord* block;
        const platform::Model* model;
    };

    SnapSize size = SnapSize::OneXOne;
    HealthSO health;
    std::vector<Look> looks;
    std::vector<platform::Template<ThrowableObject>> sources;
};
void ReadRecord(const Json& json, BlockRecord& record);

SnapSize ReadSnapSize(const Json& json);

/// Where a block is drawn: a waiting one is drawn smaller than its solid, standing on the solid's bottom.
platform::Volume DrawnBodyOf(const ThrowableObject& block);

}  // namespace content
