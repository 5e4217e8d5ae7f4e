/*
 * Decides what the scripted player should do next, from the state of the match alone; it moves
 * nothing and remembers nothing. `ChooseErrand` returns the object to walk to: a room's until the
 * player has entered one, then a block or a pad, or null when there is nothing to do. The caller
 * hands back its current errand, which is kept while it can still be done. `ChoosePost` gives the
 * place to stand in the meantime, and needs a player who has a room.
 */
#include "tools/playtest/builder_plan.h"

#include "game/ai/boss_attack_controller.h"
#include "game/arena/barricade.h"
#include "game/arena/build_spots.h"
#include "game/arena/character_currency.h"
#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/room_selection_handler.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throwable_object.h"
#include "game/characters/weapon.h"
#include "game/characters/weapon_controllers.h"
#include "game/hud/tutorial_steps.h"
#include "game/hud/unlock_indicator.h"
#include "platform/physics/collider.h"
#include "tools/playtest/offers.h"

using namespace platform;

namespace playtest {

namespace {

/// How much further than its area hit reaches the player keeps from the boss.
constexpr float kBossMargin = 1.5f;
/// How much longer a walk the player takes for a block that closes two columns at once.
constexpr float kWideBlockWorth = 4;

/// What a coin spent on it feels like: the lower, the sooner it is bought.
float Reluctance(Offer::Kind kind) {
    // Multiplies the price, so a turret at 100 counts as 60 and is bought before a trap at 70.
    switch (kind) {
        case Offer::Kind::Turret:
        case Offer::Kind::WeaponShelf: return 0.6f;
        case Offer::Kind::HelperPlatform: return 0.8f;
        case Offer::Kind::Trap:
        case Offer::Kind::Helper:
        case Offer::Kind::TurretLevel:
        case Offer::Kind::Weapon: return 1;
        case Offer::Kind::PlatformLevel: return 1.4f;
    }
    return 1;
}

bool CanAfford(const Player& player, int price) {
    return player.CharacterCurrencyController->GetCurrency() >= price;
}

/// The nearest free one, preferring those that their own opponent will not reach first.
SceneObject* ChooseRoom(const Player& player) {
    const auto rank = [&player](const RoomBase* room) {
        const Vec3 door = room->DoorPosition->Position();
        const float distance = glm::distance(player.Position(), door);
        const CharacterBase* rival = room->RoomsCharacter;
        // A rival who is just as far away does not count as first.
        const bool isLost =
            rival != nullptr && !rival->HasEnteredRoom() && glm::distance(rival->Position(), door) < distance;
        // Tuples compare from the left and false comes before true: an empty room beats a taken
        // one, then one that can be reached first, and distance decides only among equals. With no
        // room empty, a taken one is still returned; the map must have at least one.
        return std::tuple(!room->RoomSelectionHandler->IsRoomEmpty(), isLost, distance);
    };
    return &std::ranges::min(CurrentMap()->Rooms, {}, rank)->Object();
}

/// Nobody picks a block up while its weapon has a target.
bool CanPickUp(const Player& player, const ThrowableObject& block) {
    if (!player.CanTakeThrowable || !block.IsInteractable) return false;
    const WeaponBase* weapon = player.PlayerWeaponController->CurrentWeapon;
    return weapon == nullptr ||
           ClosestEnemyInRange(weapon->WeaponAttackController->WeaponSo->TriggerRadius, block.Position()) == nullptr;
}

SceneObject* ChooseBlock(const Player& player) {
    const RoomBase& room = *player.CharactersRoom;
    std::vector<ThrowableObject*> blocks = room.RoomThrowablesHandler->AvailableObjects();
    // Blocks that cannot be lifted now, or that fit nowhere in the barricade, are dropped before
    // the distances are weighed.
    std::erase_if(blocks, [&](const ThrowableObject* block) {
        return !CanPickUp(player, *block) || !room.RoomBarricade->IsAbleToSnap(block->SnapSize);
    });
    const auto effort = [&player](const ThrowableObject* block) {
        // Each column is worth 4 units of walking: two columns at a distance of 10 score 2 and
        // beat one column at 7, which scores 3.
        return glm::distance(player.Position(), block->Position()) - kWideBlockWorth * ColumnsOf(block->SnapSize);
    };
    return blocks.empty() ? nullptr : &std::ranges::min(blocks, {}, effort)->Object();
}

/// The best offer's pad; null while the player saves up for it.
SceneObject* ChoosePad(const Player& player) {
    const std::vector<Offer> offers = OffersOf(*player.CharactersRoom);
    if (offers.empty()) return nullptr;
    // The best is picked before the money is looked at. Otherwise the player would keep spending
    // on lesser offers and never save enough for it.
    const Offer best =
        std::ranges::min(offers, {}, [](const Offer& each) { return each.price * Reluctance(each.kind); });
    return CanAfford(player, best.price) ? best.pad : nullptr;
}

// A pad counts only while the room still offers it at a price that the player can pay, so a
// purchase that ends the offer ends the errand too.
bool CanBeDone(const Player& player, const SceneObject& errand) {
    if (const auto* block = errand.GetComponent<ThrowableObject>()) return CanPickUp(player, *block);
    return std::ranges::any_of(OffersOf(*player.CharactersRoom), [&](const Offer& offer) {
        return offer.pad == &errand && CanAfford(player, offer.price);
    });
}

/// The `T` that the tutorial's marker is on, while the running step is a `Step`.
template <class Step, class T>
T* MarkedIn() {
    // Null as well when another step is running, when the marker has no active target, or when
    // neither the target nor its parents carry a `T`.
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr || dynamic_cast<const Step*>(tutorial->CurrentTutorial) == nullptr) return nullptr;
    const SceneObject* marked = CurrentLevel()->UnlockIndicatorUI->GetTarget();
    return marked != nullptr && marked->IsActive() ? marked->GetComponentInParent<T>() : nullptr;
}

}  // namespace

SceneObject* ChooseErrand(const Player& player, SceneObject* current) {
    if (!player.HasEnteredRoom()) {
        // The tutorial's room goes first, unless somebody has taken it in the meantime.
        const auto* marked = MarkedIn<ChooseRoomTutorial, RoomBase>();
        return marked != nullptr && marked->RoomSelectionHandler->IsRoomEmpty() ? &marked->Object()
                                                                                : ChooseRoom(player);
    }
    if (const auto* block = MarkedIn<GetThrowableTutorial, ThrowableObject>(); block && CanPickUp(player, *block)) {
        return &block->Object();
    }
    if (const auto* spot = MarkedIn<BuildTutorial, BuildableObjectBase>()) {
        // While the money for the marked spot is short, the player fetches blocks instead of
        // buying something else, which would delay it further.
        return CanAfford(player, spot->BuildableObjectSo->BuildCost) ? &spot->Object() : ChooseBlock(player);
    }
    // Comes after the tutorial, which may interrupt an errand, but before any new choice: scores
    // shift as the player walks, and it would waver between two goals.
    if (current != nullptr && CanBeDone(player, *current)) return current;

    SceneObject* block = ChooseBlock(player);
    // An open barricade comes before any purchase. Once it is closed the order turns round, and a
    // block is fetched only when no pad is worth walking to.
    if (block != nullptr && !player.CharactersRoom->RoomBarricade->IsBarricadeClosed()) return block;
    SceneObject* pad = ChoosePad(player);
    return pad != nullptr ? pad : block;
}

Vec3 ChoosePost(const Player& player) {
    const RoomBase& room = *player.CharactersRoom;
    const Vec3 post = room.RoomTargets->DefendPoints.front()->Position();
    const Boss* boss = CurrentBoss();
    if (boss == nullptr || !boss->Health->IsAlive()) return post;
    // Measured from the boss to the post, not to the player, so the choice does not flip as the
    // player moves. With a range of 4, a boss within 5.5 of the post sends the player to the
    // room's own position.
    const float danger = boss->BossAttackController->specialAttackRange + kBossMargin;
    return glm::distance(boss->Position(), post) > danger ? post : room.Position();
}

}  // namespace playtest
