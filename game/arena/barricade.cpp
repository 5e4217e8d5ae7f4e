/*
 * Keeps track of which barricade slots are taken, and finds a place for each thrown block.
 * RoomBarricade picks a column in turn, the column takes its first free slots, and each slot
 * listens for its block's death to put itself back. The list of free slots and each slot's block
 * must change together, as they do in Take and Free.
 */
#include "game/arena/barricade.h"

#include "game/arena/throwable_object.h"
#include "game/characters/health.h"

using namespace platform;

void SnapPointTransform::WhenCreated() {
    snapPoint = GetComponentInParent<SnapPoint>();
}

void SnapPointTransform::SetThrowableObject(ThrowableObject* block) {
    // Blocks are pooled: an earlier block's later death must not free this slot.
    if (currentThrowableObject) {
        currentThrowableObject->ThrowableHealth->OnDie.Remove(this, &SnapPointTransform::HandleOnDie);
    }
    currentThrowableObject = block;
    if (block != nullptr) block->ThrowableHealth->OnDie.Add(this, &SnapPointTransform::HandleOnDie);
}

void SnapPointTransform::Free() {
    SetThrowableObject(nullptr);
    // A slot may be freed when it is already in the list; a second entry would let two blocks take
    // it.
    if (std::ranges::count(snapPoint->AvailableSnapPoints, this) > 0) return;
    snapPoint->AvailableSnapPoints.push_back(this);
    snapPoint->OrderByName();
}

bool SnapPoint::IsAbleToSnap(SnapSize size) const {
    if (std::ssize(AvailableSnapPoints) < SlotsOf(size)) return false;
    // With three free slots here and two in the next column, a two-wide block is refused, however
    // low it is.
    return ColumnsOf(size) == 1 ||
           (nextSnapPoint != nullptr && nextSnapPoint->AvailableSnapPoints.size() == AvailableSnapPoints.size());
}

SceneObject* SnapPoint::GetSnapPoint(ThrowableObject& throwableObject, SnapSize size) {
    if (!IsAbleToSnap(size)) return nullptr;
    // Fetched before Take, which removes this slot from the list.
    SceneObject& landing = AvailableSnapPoints.front()->Object();
    Take(throwableObject, SlotsOf(size));
    if (ColumnsOf(size) == 2) nextSnapPoint->Take(throwableObject, SlotsOf(size));
    return &landing;
}

void SnapPoint::Take(ThrowableObject& block, int slotCount) {
    for (int i = 0; i < slotCount; ++i) AvailableSnapPoints[i]->SetThrowableObject(&block);
    AvailableSnapPoints.erase(AvailableSnapPoints.begin(), AvailableSnapPoints.begin() + slotCount);
}

void SnapPoint::OrderByName() {
    // A freed slot is appended at the end; sorting puts it back in its filling order.
    std::ranges::stable_sort(
        AvailableSnapPoints, {}, [](auto* slot) -> auto& { return slot->Object().name; });
}

SceneObject* RoomBarricade::GetSnapPoint(ThrowableObject& throwableObject, SnapSize size) {
    SceneObject* landing = ColumnAt(snapIndex).GetSnapPoint(throwableObject, size);
    if (landing == nullptr) landing = GetClosestNextSnapPoint(throwableObject, size);
    // Counts from the column whose turn it was, not from the one that was found. With five columns
    // and index 4, a one-wide block moves it to 5, which ColumnAt wraps to the first column.
    if (landing != nullptr) snapIndex += ColumnsOf(size);
    return landing;
}

SceneObject* RoomBarricade::GetClosestNextSnapPoint(ThrowableObject& throwableObject, SnapSize size) {
    for (std::size_t step = 1; step <= snapPoints.size(); ++step) {
        if (SceneObject* landing = ColumnAt(snapIndex + step).GetSnapPoint(throwableObject, size)) return landing;
    }
    return nullptr;
}

void RoomBarricade::ReleaseSnapPoints(const ThrowableObject& throwableObject) {
    for (const SnapPoint* column : snapPoints) {
        for (SnapPointTransform* slot : column->snapPoints) {
            // Free alters the list of free slots, not the full list walked here. A two-wide block
            // has slots in two columns, so the search does not stop at the first match.
            if (slot->GetThrowableObject() == &throwableObject) slot->Free();
        }
    }
}

bool RoomBarricade::IsAbleToSnap(SnapSize size) const {
    return std::ranges::any_of(snapPoints, [size](const SnapPoint* column) { return column->IsAbleToSnap(size); });
}

bool RoomBarricade::IsBarricadeClosed() const {
    return std::ranges::all_of(
        snapPoints, [](const SnapPoint* column) { return std::ssize(column->AvailableSnapPoints) < kSlotsPerColumn; });
}
