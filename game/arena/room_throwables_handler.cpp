/*
 * Stocks a room's spawn points with blocks and follows each block from there to the barricade. A
 * spawned block is listed in `waiting` and holds its point until it is thrown, which makes it a
 * target, or until it breaks. A break leads, after a short delay, to a new block of the same size.
 * The waiting list is what tells an unthrown block from a thrown one, and the lookups for a block
 * to pick up read it too.
 */
#include "game/arena/room_throwables_handler.h"

#include "framework/core/delay_method.h"
#include "framework/core/extensions.h"
#include "game/arena/room_targets.h"
#include "game/characters/health.h"
#include "platform/scene/object_pool.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
constexpr float kReplaceDelay = 0.25f;
/// Game seconds since the application started, in which any template is suggested.
constexpr double kOpeningTime = 2;
}  // namespace

void RoomThrowablesHandler::AtFirstFrame() {
    for (const SnapSize size : firstSpawnSizes) SpawnThrowableObject(RandomTemplate(size));
}

void RoomThrowablesHandler::SpawnThrowableObject(const BlockTemplate& source) {
    const auto empty = std::ranges::find_if(spawnPoints, &ThrowableSpawnPoint::IsEmpty);
    // With more sizes than points the surplus is dropped: four first sizes on three points give
    // three blocks.
    if (empty == spawnPoints.end() || !source) return;
    ThrowableSpawnPoint& point = **empty;

    ThrowableObject& block = Pool().Take(source, {point.Position(), point.Object().Rotation()});
    waiting.push_back({block, &point});
    point.IsEmpty = false;
    block.OnThrow.AddOnce(this, &RoomThrowablesHandler::HandleOnThrow);
    block.ThrowableHealth->OnDie.AddOnce(this, &RoomThrowablesHandler::HandleOnDie);
    block.OnSpawn(point.Object());
}

void RoomThrowablesHandler::HandleOnThrow(ThrowableObject& block) {
    ++BarricadeCount;
    roomBase->RoomTargets->AddDamagable(*block.ThrowableHealth);
    StopWaitingFor(block);
    // Raised last, so that listeners find the count, the targets and the waiting list up to date.
    OnBarricadeAdd.Raise();
}

void RoomThrowablesHandler::HandleOnDie(IDamagable& dying) {
    ThrowableObject& block = *dying.OwnerObject().GetComponent<ThrowableObject>();
    // The boss's area hit can break a block that was never thrown.
    if (!StopWaitingFor(block)) {
        // Not waiting means that it was thrown, and so counted and listed as a target. A block
        // that breaks on its point or in the hands was neither.
        roomBase->RoomTargets->RemoveDamagable(dying);
        --BarricadeCount;
        OnBarricadeRemove.Raise();
    }
    lastDestroyedSize = block.SnapSize;
    dying.OnDie.Remove(this, &RoomThrowablesHandler::HandleOnDie);
    // The size is copied, as the pooled block may be in use again when the delay ends.
    DelayMethod::DelayConstTime(
        *this, [this, size = block.SnapSize] { SpawnThrowableObject(RandomTemplate(size)); }, kReplaceDelay);
}

bool RoomThrowablesHandler::StopWaitingFor(ThrowableObject& block) {
    const auto found = std::ranges::find_if(waiting, [&](const WaitingBlock& each) { return each.block == &block; });
    if (found == waiting.end()) return false;
    // A block that breaks unthrown still has this subscription, which would otherwise follow it
    // into its next use from the pool.
    block.OnThrow.Remove(this, &RoomThrowablesHandler::HandleOnThrow);
    found->point->IsEmpty = true;
    waiting.erase(found);
    return true;
}

std::vector<ThrowableObject*> RoomThrowablesHandler::AvailableObjects() const {
    std::vector<ThrowableObject*> blocks;
    for (const WaitingBlock& each : waiting) {
        if (each.block) blocks.push_back(each.block);
    }
    return blocks;
}

ThrowableObject* RoomThrowablesHandler::GetClosestThrowable() const {
    return VelmoraExtensions::GetRandom(AvailableObjects());
}

ThrowableObject* RoomThrowablesHandler::GetClosestThrowable(SnapSize specificSize) const {
    std::vector<ThrowableObject*> blocks = AvailableObjects();
    std::erase_if(blocks, [&](const ThrowableObject* block) { return block->SnapSize != specificSize; });
    return NearestToOwner(blocks);
}

ThrowableObject* RoomThrowablesHandler::GetClosestThrowable(const ThrowableObject& discardedThrowable) const {
    std::vector<ThrowableObject*> blocks = AvailableObjects();
    std::erase(blocks, &discardedThrowable);
    return NearestToOwner(blocks);
}

ThrowableObject* RoomThrowablesHandler::NearestToOwner(const std::vector<ThrowableObject*>& blocks) const {
    // std::ranges::min needs at least one element, so an empty list must end here.
    if (blocks.empty() || !roomBase->RoomsCharacter) return nullptr;
    const Vec3 owner = roomBase->RoomsCharacter->Position();
    return std::ranges::min(blocks, {}, [owner](auto* block) { return glm::distance(block->Position(), owner); });
}

RoomThrowablesHandler::BlockTemplate RoomThrowablesHandler::RandomTemplate(SnapSize size) const {
    std::vector<BlockTemplate> ofSize = throwableObjects;
    std::erase_if(ofSize, [size](const BlockTemplate& each) { return each.Sample().SnapSize != size; });
    return VelmoraExtensions::GetRandom(ofSize);
}

RoomThrowablesHandler::BlockTemplate RoomThrowablesHandler::GetThrowableObject() const {
    if (Now() >= kOpeningTime) {
        // After the opening, the last broken size wins. Until something has broken, a 1x1 is
        // suggested if none is waiting, and otherwise any template. At 1.5 seconds the choice is
        // still open to all sizes.
        if (lastDestroyedSize) return RandomTemplate(*lastDestroyedSize);
        if (std::ranges::count(AvailableObjects(), SnapSize::OneXOne, &ThrowableObject::SnapSize) == 0) {
            return RandomTemplate(SnapSize::OneXOne);
        }
    }
    return VelmoraExtensions::GetRandom(throwableObjects);
}
