/*
 * Checks how a barricade hands out its slots: where a block lands, when the door counts as closed,
 * and what a block's death gives back. Blocks are booked straight through GetSnapPoint, without
 * being thrown, either on the barricade, whose turn passes from column to column, or on one chosen
 * column. Bookings pile up in the same barricade, so a test that tries many orders has to free the
 * slots between rounds.
 */
#include "tests/game/arena/arena_test.h"

using namespace platform;
using testing::ElementsAre;
using enum SnapSize;

namespace {

class BarricadeTest : public ArenaTest {
protected:
    void SetUp() override { StartQuietMatch(); }

    static SnapPoint& Column(int index) { return *Barricade().snapPoints[index]; }
    static SceneObject* Slot(int column, int height) { return &Column(column).snapPoints[height]->Object(); }
    static ThrowableObject& Block(int index) { return *Supply().AvailableObjects()[index]; }
    static SceneObject* Book(SnapSize size, ThrowableObject& block = Block(0)) {
        return Barricade().GetSnapPoint(block, size);
    }

    static void KeepThreeColumns() {
        Barricade().snapPoints.resize(3);
        // The third column is now the last one, so its link to a neighbour has to go as well, or a
        // block two wide could still reach a column that has left the list.
        Column(2).nextSnapPoint = nullptr;
    }
};

TEST_F(BarricadeTest, BlocksSpreadOverTheColumnsAndPassOverThoseWhereTheyDoNotFit) {
    KeepThreeColumns();
    const struct {
        SnapSize size;
        SceneObject* landing;
        bool isClosed;
    } throws[] = {
        {OneXTwo, Slot(0, 0), false}, {OneXOne, Slot(1, 0), false},
        {TwoXOne, nullptr, false},  // No two neighbours are level, and the turn stays with the last column.
        {OneXOne, Slot(2, 0), true},  {TwoXOne, Slot(1, 1), true},  // From the first column's turn on by two.
        {OneXTwo, nullptr, true},     {TwoXTwo, nullptr, true},
        {OneXOne, Slot(2, 2), true},  {TwoXOne, Slot(0, 2), true},
        {OneXOne, nullptr, true},
    };
    // The throws build on one another, on columns three slots high. The first three landings leave
    // heights of 2, 1 and 1, which closes the door because no column is empty. The 2x1 then finds
    // columns 1 and 2 level at height 1 and makes it 2, 2 and 2. Blocks two high no longer fit,
    // and a 1x1 and a 2x1 fill the last row.
    for (const auto& each : throws) {
        SCOPED_TRACE(&each - throws);
        // Asked before the booking, which may change the answer.
        EXPECT_EQ(Barricade().IsAbleToSnap(each.size), each.landing != nullptr);
        EXPECT_EQ(Book(each.size), each.landing);
        EXPECT_EQ(Barricade().IsBarricadeClosed(), each.isClosed);
    }
}

TEST_F(BarricadeTest, BrokenBlockFreesItsSlotsWhichAreFilledFromTheBottom) {
    ThrowableObject& wide = Block(1);
    Book(TwoXTwo, wide);
    // Booked on the column itself, this block lands at height 2, on top of the wide one, and must
    // keep its slot when the wide one breaks.
    Column(0).GetSnapPoint(Block(0), OneXOne);
    wide.ThrowableHealth->Die();
    EXPECT_THAT(Column(0).AvailableSnapPoints, ElementsAre(Column(0).snapPoints[0], Column(0).snapPoints[1]));
    EXPECT_EQ(Column(1).AvailableSnapPoints, Column(1).snapPoints);
}

TEST_F(BarricadeTest, PooledBlockFreesOnlyTheSlotsOfItsPresentLife) {
    ThrowableObject& block = Block(1);
    ThrowableObject& successor = Block(0);
    Column(0).GetSnapPoint(block, OneXOne);
    block.ThrowableHealth->Die();
    Column(0).GetSnapPoint(successor, OneXOne);

    block.Object().SetActive(true);
    Column(1).GetSnapPoint(block, OneXOne);
    // Were the slot of its first life still tied to the block, this second death would free it
    // under the successor, and no slot would be left taken.
    block.ThrowableHealth->Die();
    EXPECT_EQ(TakenSlots(), 1);
    EXPECT_EQ(Column(0).snapPoints[0]->GetThrowableObject(), &successor);
}

class RoomPlanTest : public ArenaTest, public testing::WithParamInterface<int> {};

// An opponent does nothing else until then.
TEST_P(RoomPlanTest, FiveBlocksGoUpInWhateverOrderTheyAreThrown) {
    StartMatch({.level = GetParam(), .isQuiet = true});
    ThrowableObject& block = *Supply().GetClosestThrowable();
    std::vector<SnapSize> order = Supply().firstSpawnSizes;
    // next_permutation reaches all the orders only when it starts from the sorted one. Equal sizes
    // are not told apart, so no order is tried twice.
    std::ranges::sort(order);
    do {
        const auto goesUp = [&](SnapSize size) { return Barricade().GetSnapPoint(block, size) != nullptr; };
        ASSERT_GE(std::ranges::count_if(order, goesUp), 5) << testing::PrintToString(order);
        // The same block was booked for the whole order, so releasing it clears the barricade for
        // the next one.
        Barricade().ReleaseSnapPoints(block);
    } while (std::ranges::next_permutation(order).found);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, RoomPlanTest, testing::Range(0, 6));

// The tutorial throws two of the room's first blocks, whichever its arrow marks, and then leaves the rest of the door
// to the player: one more of the blocks that wait in the room shuts it, from the column whose turn it is.
TEST_F(BarricadeTest, AfterAnyTwoThrowsOfTheTutorialOneWaitingBlockShutsTheDoor) {
    const std::vector<ThrowableObject*> blocks = Supply().AvailableObjects();
    const std::size_t columns = Barricade().snapPoints.size();
    std::size_t turn = 0;  // The barricade's own count of columns, which only grows.
    const auto book = [&](ThrowableObject& block, SnapSize size) {
        // A refused booking leaves the barricade's turn where it was, so the count here must not
        // move either.
        if (Book(size, block) == nullptr) return false;
        turn += static_cast<std::size_t>(ColumnsOf(size));
        return true;
    };
    // Every slot free again, and the first column's turn.
    const auto clear = [&] {
        // The slots are freed first so that the fillers find room: a refused filler would not
        // advance the turn, and the loop would never end. With four columns and a turn of 6, two
        // fillers bring it to 8, which is the first column again.
        for (SnapPoint* column : Barricade().snapPoints) column->FillAvailablePoints();
        while (turn % columns != 0) book(*blocks.front(), OneXOne);
        for (SnapPoint* column : Barricade().snapPoints) column->FillAvailablePoints();
    };
    for (ThrowableObject* first : blocks) {
        for (ThrowableObject* second : blocks) {
            if (second == first) continue;
            constexpr const char* kNames[] = {"1x1", "1x2", "2x1", "2x2"};
            SCOPED_TRACE(testing::Message() << kNames[static_cast<int>(first->SnapSize)] << " then "
                                            << kNames[static_cast<int>(second->SnapSize)]);
            bool isShut = false;
            for (ThrowableObject* third : blocks) {
                if (third == first || third == second) continue;
                clear();
                ASSERT_TRUE(book(*first, first->SnapSize) && book(*second, second->SnapSize));
                // A pair that shuts the door by itself passes too; otherwise one fitting block
                // among those left is enough.
                if (Barricade().IsBarricadeClosed()) isShut = true;
                if (book(*third, third->SnapSize) && Barricade().IsBarricadeClosed()) isShut = true;
            }
            EXPECT_TRUE(isShut);
        }
    }
}

}  // namespace
