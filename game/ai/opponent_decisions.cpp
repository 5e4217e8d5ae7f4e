/*
 * Chooses what an opponent does next and which spot it builds on. It throws until its room has 5
 * blocks, then builds until it has 6 buildings, and after that picks at random from a list of
 * behaviours trimmed to suit the room. A choice can be made at once or left to a later frame.
 */
#include "game/ai/opponent_decisions.h"

#include "framework/core/extensions.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_throwables_handler.h"

using namespace platform;
using namespace VelmoraGames;
using enum FSMBehaviour;

namespace {
constexpr int kWantedBlocks = 5;
constexpr int kWantedBuildings = 6;
}  // namespace

OpponentDecisionController* OpponentDecisionController::Init(Opponent& owner) {
    opponent = &owner;
    behaviours = {Build, Upgrade, Defend, Throw, BuyHelper};
    return this;
}

void OpponentDecisionController::DecideNextBehaviour() {
    FSMControllerBase& machine = *opponent->OpponentFsmController;
    if (opponent->CharactersRoom->RoomThrowablesHandler->BarricadeCount < kWantedBlocks) {
        machine.ChangeFSM(Throw);
    } else if (opponent->OpponentBuildController->BuildCount < kWantedBuildings) {
        machine.ChangeFSM(Build);
    } else {
        machine.ChangeFSM(GetRandomBehaviour());
    }
}

void OpponentDecisionController::DecideNextFrame() {
    request = Request{FrameCount(), opponent->OpponentFsmController->ChangeCount()};
}

bool OpponentDecisionController::IsDecisionPending() const {
    // Any change of state since the request cancels it: asked at count 7, it lapses when a death
    // makes it 8. The decision itself changes the state too, so a request is served once.
    return request && request->changeCount == opponent->OpponentFsmController->ChangeCount();
}

void OpponentDecisionController::EachFrame() {
    if (IsDecisionPending() && FrameCount() > request->frame) DecideNextBehaviour();
}

FSMBehaviour OpponentDecisionController::GetRandomBehaviour() {
    const RoomBase& room = *opponent->CharactersRoom;
    // Throw and Defend are not removed here, so the draw has something to choose from.
    if (room.RoomBuildableHandler->BuildableObjectBases.empty()) std::erase(behaviours, Build);
    if (room.RoomUpgradableHandler->AvailableUpgradableCount() == 0) std::erase(behaviours, Upgrade);

    const HelperPlatformController* platform = room.HelperPlatformController;
    if (platform == nullptr || platform->HelperPlatformBuyController->HasReachedMaxCapacity()) {
        std::erase(behaviours, BuyHelper);
    } else if (std::ranges::count(behaviours, BuyHelper) == 0) {
        // Comes back once the platform has space again; listing it twice would raise its odds.
        behaviours.push_back(BuyHelper);
    }
    return VelmoraExtensions::GetRandom(behaviours);
}

OpponentBuildController* OpponentBuildController::Init(Opponent& owner) {
    opponent = &owner;
    return this;
}

BuildableObjectBase* OpponentBuildController::SetBuildable() {
    if (CurrentBuildable) {
        // Detached first, so that getting the same spot again leaves a single listener.
        CurrentBuildable->OnBuilt.Remove(this, &OpponentBuildController::HandleOnBuilt);
        LastBuildable = CurrentBuildable;
    }
    const auto& spots = opponent->CharactersRoom->RoomBuildableHandler->BuildableObjectBases;
    // `CurrentBuildable` still holds any former spot here, so callers must go by the returned
    // null.
    if (spots.empty()) return nullptr;
    CurrentBuildable = spots.front();
    CurrentBuildable->OnBuilt.Add(this, &OpponentBuildController::HandleOnBuilt);
    return CurrentBuildable;
}
