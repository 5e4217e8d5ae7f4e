#pragma once

#include <optional>

#include "game/arena/room.h"
#include "game/arena/throwable_object.h"

/// A place where a block waits. It is taken until that block is thrown or broken.
class ThrowableSpawnPoint final : public platform::Component {
public:
    bool IsEmpty = true;
};

/// Keeps a room supplied with blocks: each one that breaks is replaced by another of its size.
class RoomThrowablesHandler final : public RoomPart<RoomThrowablesHandler> {
public:
    using BlockTemplate = platform::Template<ThrowableObject>;

    std::vector<BlockTemplate> throwableObjects;
    std::vector<ThrowableSpawnPoint*> spawnPoints;
    std::vector<SnapSize> firstSpawnSizes;

    /// This room's blocks that have been thrown and still stand.
    int BarricadeCount = 0;
    platform::Event<> OnBarricadeAdd;
    platform::Event<> OnBarricadeRemove;

    /// At the first empty spawn point; with none, nothing happens.
    void SpawnThrowableObject(const BlockTemplate& source);

    /// Those that have not been thrown, carried ones among them.
    std::vector<ThrowableObject*> AvailableObjects() const;
    /// Any of them, at random, however far away.
    ThrowableObject* GetClosestThrowable() const;
    /// The one of that size nearest to the room's owner.
    ThrowableObject* GetClosestThrowable(SnapSize specificSize) const;
    /// The other one nearest to the room's owner.
    ThrowableObject* GetClosestThrowable(const ThrowableObject& discardedThrowable) const;

    /// Suggests a template to spawn next.
    BlockTemplate GetThrowableObject() const;

private:
    struct WaitingBlock {
        platform::Ref<ThrowableObject> block;
        ThrowableSpawnPoint* point;
    };

    void AtFirstFrame() override;
    void HandleOnThrow(ThrowableObject& block);
    void HandleOnDie(IDamagable& dying);
    /// False when the block was not waiting.
    bool StopWaitingFor(ThrowableObject& block);
    BlockTemplate RandomTemplate(SnapSize size) const;
    ThrowableObject* NearestToOwner(const std::vector<ThrowableObject*>& blocks) const;

    std::vector<WaitingBlock> waiting;
    std::optional<SnapSize> lastDestroyedSize;
};
