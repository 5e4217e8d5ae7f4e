/*
 * Drives an image filler and a sprite filler by hand, one Tick at a time with an amount and a
 * direction, to pin down when a fill completes and what a spent filler ignores.
 */
#include "game/arena/fillers.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

using FillerTest = EngineTest;

TEST_F(FillerTest, ImageCompletesOnceOnTheTickAfterItIsFullEvenADrainingOne) {
    auto& filler = Spawn([](SceneObject & object) -> auto& {
        auto& added = object.Add<ImageFillController>();
        added.fillImage = &object.Add<Image>();
        return added;
    });
    Step();
    int completions = 0;
    filler.OnFillCompleted.Add(&probe, [&] { ++completions; });

    filler.Tick(0.5f, false);
    filler.Tick(0.75f, true);
    EXPECT_EQ(filler.fillImage->FillAmount(), 0.75f);
    filler.Tick(0.75f, true);
    EXPECT_EQ(completions, 0);
    // The image is full at 1, so this tick completes the fill and still drains it to 0.75. The
    // filler is then spent, and the next tick changes nothing.
    filler.Tick(0.25f, false);
    filler.Tick(0.5f, true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(filler.fillImage->FillAmount(), 0.75f);

    // The step of the completing tick still counts after a listener has armed it again.
    filler.OnFillCompleted.Add(&probe, [&] { filler.ResetFillAmount(true); });
    filler.InstantFill(true);
    // The listener empties the filler during this tick, and the tick's own 0.25 is added
    // afterwards.
    filler.Tick(0.25f, true);
    EXPECT_TRUE(filler.CanFill);
    EXPECT_EQ(filler.fillImage->FillAmount(), 0.25f);
}

TEST_F(FillerTest, SpriteStartsSpentAndShowsItsFillAsItsHeight) {
    auto& filler = Stage().AddChild("Sprite").Add<SpriteFillerController>();
    Step();
    filler.Tick(0.25f, true);
    EXPECT_EQ(filler.fillAmount, 0);

    filler.ResetFillAmount(true);
    filler.Tick(0.25f, true);
    // A full sprite stands at 20, so a quarter gives a height of 5.
    EXPECT_EQ(filler.Object().LocalScale(), Vec3(1, 5, 1));
    filler.Tick(2, true);
    EXPECT_EQ(filler.fillAmount, 20);
    filler.Tick(0, true);
    EXPECT_FALSE(filler.CanFill);
}

}  // namespace
