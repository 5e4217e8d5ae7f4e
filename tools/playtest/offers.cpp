/*
 * Lists what a room sells at the moment, read from the live scene on each call, with nothing kept
 * between calls. Build spots come first, then upgrades, then a helper. The KindOf overloads sort
 * spots by their dynamic type, while prices come from the spots or the helper price table.
 */
#include "tools/playtest/offers.h"

#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room.h"
#include "game/arena/room_handlers.h"
#include "game/arena/upgrade_spots.h"

using namespace platform;

namespace playtest {

namespace {

Offer::Kind KindOf(const BuildableObjectBase& spot) {
    if (dynamic_cast<const BuildableWeaponObject*>(&spot) != nullptr) return Offer::Kind::Turret;
    if (dynamic_cast<const BuildableWeaponShelf*>(&spot) != nullptr) return Offer::Kind::WeaponShelf;
    if (dynamic_cast<const BuildableHelperPlatform*>(&spot) != nullptr) return Offer::Kind::HelperPlatform;
    // The fallback: a new subclass of build spot counts as a trap until it gets a test above.
    return Offer::Kind::Trap;
}

Offer::Kind KindOf(const UpgradableObjectBase& spot) {
    if (dynamic_cast<const UpgradableWeaponShelf*>(&spot) != nullptr) return Offer::Kind::Weapon;
    if (dynamic_cast<const UpgradableHelperPlatform*>(&spot) != nullptr) return Offer::Kind::PlatformLevel;
    return Offer::Kind::TurretLevel;
}

}  // namespace

std::vector<Offer> OffersOf(const RoomBase& room) {
    std::vector<Offer> offers;
    for (const BuildableObjectBase* spot : room.RoomBuildableHandler->BuildableObjectBases) {
        offers.push_back({KindOf(*spot), spot->BuildableObjectSo->BuildCost, &spot->Object()});
    }
    // Each child yields at most one offer; one without an upgrade spot is passed over.
    for (const auto& building : room.RoomUpgradableHandler->upgradableParent->Children()) {
        if (const auto* spot = building->GetComponentInChildren<UpgradableObjectBase>()) {
            offers.push_back({KindOf(*spot), spot->NextLevelCost(), &spot->Object()});
        }
    }
    if (const HelperPlatformController* helpers = room.HelperPlatformController) {
        const HelperPlatformBuyController& tank = *helpers->HelperPlatformBuyController;
        const HelperBuySO& prices = *tank.GetComponent<HelperPlatformBuyArea>()->helperBuySo;
        // Both tests must pass for a helper to be on offer; its price is looked up by the
        // platform's level.
        if (tank.CanSpawn() && !tank.HasReachedMaxCapacity()) {
            offers.push_back(
                {Offer::Kind::Helper, prices.GetCost(helpers->UpgradableHelperPlatform->Level), &tank.Object()});
        }
    }
    return offers;
}

}  // namespace playtest
