#pragma once

#include "game/arena/room.h"
#include "game/arena/snap_size.h"

class SnapPoint;
class ThrowableObject;

/// One slot of a column. It is taken from the moment a throw starts until its block dies or the throw is cancelled.
class SnapPointTransform final : public platform::Component {
public:
    /// Null while the slot is free.
    ThrowableObject* GetThrowableObject() const { return currentThrowableObject; }
    void SetThrowableObject(ThrowableObject* block);
    void HandleOnDie(IDamagable& /*dying*/) { Free(); }
    void Free();

private:
    void WhenCreated() override;

    platform::Ref<ThrowableObject> currentThrowableObject;
    SnapPoint* snapPoint = nullptr;
};

/// One column of a barricade.
class SnapPoint final : public platform::Component {
public:
    /// In filling order, which is also the order of their objects' names.
    std::vector<SnapPointTransform*> snapPoints;
    /// The column that a two-wide block also covers, if any.
    SnapPoint* nextSnapPoint = nullptr;
    /// The free slots; the first is filled next.
    std::vector<SnapPointTransform*> AvailableSnapPoints;

    /// A two-wide block needs both columns to be level.
    bool IsAbleToSnap(SnapSize size) const;
    /// Takes the slots that the block covers, and gives the one where it lands; null when it does not fit.
    platform::SceneObject* GetSnapPoint(ThrowableObject& throwableObject, SnapSize size);
    void OrderByName();
    void FillAvailablePoints() { AvailableSnapPoints = snapPoints; }

private:
    void AtFirstFrame() override { FillAvailablePoints(); }
    void Take(ThrowableObject& block, int slotCount);
};

/// The row of columns in a room's doorway. Successive throws spread over them in turn.
class RoomBarricade final : public RoomPart<RoomBarricade> {
public:
    static constexpr int kSlotsPerColumn = 3;

    std::vector<SnapPoint*> snapPoints;

    /// Takes the slots that the block covers, and gives the one where it lands; null when it fits nowhere.
    platform::SceneObject* GetSnapPoint(ThrowableObject& throwableObject, SnapSize size);
    /// The same, from the column after the one whose turn it is.
    platform::SceneObject* GetClosestNextSnapPoint(ThrowableObject& throwableObject, SnapSize size);
    /// Gives back the slots of a block that will not arrive.
    void ReleaseSnapPoints(const ThrowableObject& throwableObject);

    bool IsAbleToSnap(SnapSize size) const;
    /// Whether every column holds something.
    bool IsBarricadeClosed() const;

private:
    SnapPoint& ColumnAt(std::size_t index) const { return *snapPoints[index % snapPoints.size()]; }

    std::size_t snapIndex = 0;
};
