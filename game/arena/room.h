#pragma once

#include "game/characters/character.h"
#include "platform/ui/graphics.h"

class HelperPlatformController;
class RoomBarricade;
class RoomBossHandler;
class RoomBuildableHandler;
class RoomHelperHandler;
class RoomSelectionHandler;
class RoomTargets;
class RoomThrowablesHandler;
class RoomUpgradableHandler;

/// The hub of one character's area of the arena: it wires the room's handlers, and all else reaches them through it.
class RoomBase final : public platform::Component {
public:
    bool IsReverse = false;  ///< Built mirrored, with its door toward -z.
    platform::SceneObject* DoorPosition = nullptr;
    platform::Image* throwIndicator = nullptr;
    platform::Color successColor = platform::kGreen;
    platform::Color failColor = platform::kRed;

    /// For whom it is reserved, and later who claimed it. Death does not clear it.
    platform::Ref<CharacterBase> RoomsCharacter;
    platform::Ref<::HelperPlatformController> HelperPlatformController;  ///< Empty until one is built.

    ::RoomBossHandler* RoomBossHandler = nullptr;
    ::RoomUpgradableHandler* RoomUpgradableHandler = nullptr;
    ::RoomSelectionHandler* RoomSelectionHandler = nullptr;
    ::RoomBuildableHandler* RoomBuildableHandler = nullptr;
    ::RoomHelperHandler* RoomHelperHandler = nullptr;
    ::RoomTargets* RoomTargets = nullptr;
    ::RoomBarricade* RoomBarricade = nullptr;
    ::RoomThrowablesHandler* RoomThrowablesHandler = nullptr;

    /// Null when the room has no owner, or the owner no such component.
    template <class T>
    T* GetOwnersComponent() const {
        return RoomsCharacter ? RoomsCharacter->GetComponent<T>() : nullptr;
    }

    void SetActiveIndicator(bool enable) { throwIndicator->Object().SetActive(enable); }
    void SetIndicatorColorFail() { throwIndicator->color = failColor; }
    void ChangeIndicatorColor(bool isSuccess) { throwIndicator->color = isSuccess ? successColor : platform::kWhite; }

private:
    void WhenCreated() override;
    void AtFirstFrame() override { SetActiveIndicator(false); }
};

/// One of a room's handlers.
template <class Handler>
class RoomPart : public platform::Component {
public:
    Handler* Init(RoomBase& room) {
        roomBase = &room;
        return static_cast<Handler*>(this);
    }

protected:
    RoomBase* roomBase = nullptr;
};
