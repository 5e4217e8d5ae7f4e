#pragma once

#include "game/arena/stand_to_fill_area.h"
#include "game/flourishes.h"

class BuildableArea;
struct UpgradableObjectSO;

/// A building that can be bought.
struct BuildableObjectSO : platform::Record {
    std::string BuildableName;  ///< For analytics.
    int BuildCost = 0;
    const platform::Sprite* BuildableImage = nullptr;
    platform::ObjectTemplate BuildableTemplate;
};

struct BuildableTrapSO final : BuildableObjectSO {};
struct BuildableTurretSO final : BuildableObjectSO {};
struct BuildableWeaponShelfSO final : BuildableObjectSO {};
struct BuildableHelperPlatformSO final : BuildableObjectSO {};

/// The side of a build spot that makes the building. A record of another kind than the spot's builds nothing.
class BuildableObjectBase : public platform::Component {
public:
    const BuildableObjectSO* BuildableObjectSo = nullptr;
    platform::SceneObject* Canvas = nullptr;  ///< The label.
    platform::SceneObject* spawnPosition = nullptr;
    ParticleTemplate buildParticle;
    float particleSize = 2;

    ::BuildableArea* BuildableArea = nullptr;
    platform::Ref<::RoomBase> RoomBase;
    /// A trap or helper platform exists by then; a turret or weapon shelf does not yet.
    platform::Event<> OnBuilt;

    /// The step that all kinds share: the effect, the report, leaving the room's list, and `OnBuilt`.
    virtual void Build();
    /// Puts a new building in its place, pops it in, and then has the ground rebuilt round it.
    virtual void HandleSpawn(platform::SceneObject& building);

protected:
    /// A new building; null when the record is not of that kind.
    template <class RecordKind>
    platform::SceneObject* TakeBuilding() const {
        return dynamic_cast<const RecordKind*>(BuildableObjectSo) != nullptr ? &TakeFromPool() : nullptr;
    }

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    platform::Routine TurnIfMirrored();
    platform::SceneObject& TakeFromPool() const;
};

/// Builds a trap.
class BuildableTrapObject final : public BuildableObjectBase {
public:
    void Build() override;
};

/// Builds a turret.
class BuildableWeaponObject final : public BuildableObjectBase {
public:
    const UpgradableObjectSO* upgradableObjectSo = nullptr;  ///< Handed to the turret's upgrade spot.

    void Build() override;
};

/// Also hands the room's owner its first weapon.
class BuildableWeaponShelf final : public BuildableObjectBase {
public:
    void Build() override;
};

/// Also introduces the platform to the room's helper handler.
class BuildableHelperPlatform final : public BuildableObjectBase {
public:
    void Build() override;
};

/// The side of a build spot that is stood on, with empty hands. It sells once and is gone.
class BuildableArea final : public StandToFillArea {
public:
    platform::Image* buildableImage = nullptr;
    platform::Text* buildCostText = nullptr;

    BuildableArea() { IsInteractable = true; }

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    int Price() const override { return buildableObjectBase->BuildableObjectSo->BuildCost; }
    Refusal HindranceOf(const CharacterBase& character) const override;
    void HandleFillCompleted() override;

    BuildableObjectBase* buildableObjectBase = nullptr;
};
