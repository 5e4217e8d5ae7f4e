/*
 * Tests the hand tutorials, the header text and the emoji feedback by sampling their position,
 * scale and opacity while time runs. Make() builds an overlay with the parts it needs, and the
 * test then calls Appear(), which starts its cycle. Because the motion is continuous, the tests
 * wait for a condition or take the least value over a period instead of checking exact frames.
 * Overlays destroy themselves after disappearing, which shows as a false Ref.
 */
#include "framework/ui/feedback.h"
#include "framework/ui/hand_tutorials.h"
#include "tests/framework/ui_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

class OverlayTest : public UITest {
protected:
    template <class Overlay>
    Ref<Overlay> Make(bool withHandImage = true) {
        return OnScreen([withHandImage](SceneObject& root) -> Overlay& {
            auto& overlay = root.Add<Overlay>();
            overlay.handContainer = AddPart<UIRect>(root);
            // The image is a child of the container, so it moves and scales with the hand. Leaving
            // it out covers overlays that have no image set.
            if (withHandImage) overlay.handImage = AddPart<Image>(overlay.handContainer->Object());
            overlay.textArea = AddPart<Image>(root);
            overlay.textMesh = AddPart<Text>(overlay.textArea->Object());
            return overlay;
        });
    }

    /// The least that `value` is over the next `seconds`.
    float LeastOver(double seconds, const std::function<float()>& value) {
        float least = value();
        // Samples after each step. The starting value is included, so the result is defined even
        // for a period of zero.
        for (const double end = Now() + seconds; Now() < end; Step()) least = std::min(least, value());
        return least;
    }
};

TEST_F(OverlayTest, TapBeginsAtTheSecondPositionAndSkipsTheThirdOnce) {
    const auto tap = Make<TapHandTutorial>();
    tap->AppearPositions = {{0, 0}, {1, 0}, {2, 0}};
    tap->Appear();
    std::vector<float> pressedAt;
    // A hand below 0.9 of its size counts as pressed, which keeps small changes in scale out of
    // the count.
    const auto isPressed = [&] { return tap->handContainer->Object().LocalScale().x < 0.9f; };
    while (pressedAt.size() < 5) {
        ASSERT_TRUE(RunUntil(isPressed));
        pressedAt.push_back(tap->GetUIRect()->AnchoredPosition().x);
        // Waits for the release, since a single press lasts several steps and would otherwise be
        // recorded more than once.
        ASSERT_TRUE(RunUntil(std::not_fn(isPressed)));
    }
    // The hand starts at index 1 and goes back to 0 without visiting 2. From then on it goes
    // through 0, 1, 2 in order and wraps round.
    EXPECT_THAT(pressedAt, ElementsAre(1, 0, 1, 2, 0));
}

TEST_F(OverlayTest, WithoutAHandImageTheTapStillPressesAndTheSlideStaysPut) {
    const auto tap = Make<TapHandTutorial>(false);
    const auto slide = Make<SlideHandTutorial>(false);
    slide->SetAppearPosition({-200, 0});
    tap->Appear();
    slide->Appear();
    // Taken after Appear(), so the comparison covers the cycle itself and not the first placement.
    const Vec3 slideStart = slide->handContainer->Position();
    EXPECT_LT(LeastOver(2, [&] { return tap->handContainer->Object().LocalScale().x; }), 0.9f);
    EXPECT_EQ(slide->handContainer->Position(), slideStart);
}

TEST_F(OverlayTest, OnlyRestartingOverlaysFadeBetweenPresses) {
    for (const RepeatType repeat : {RepeatType::PingPong, RepeatType::Restart}) {
        for (BaseHandTutorial* overlay :
             std::vector<BaseHandTutorial*>{Make<TapHandTutorial>(), Make<TapAndHoldHandTutorial>()}) {
            overlay->RepeatType = repeat;
            overlay->Appear();
            // Lets the fade-in end first; its low opacity would otherwise count as the least
            // value.
            Run(0.2);
            // A restarting overlay must reach exactly 0 between presses, while a ping-pong one
            // must not drop below 1 at all.
            EXPECT_EQ(LeastOver(3, [&] { return overlay->GetOpacityGroup()->alpha; }),
                      repeat == RepeatType::Restart ? 0 : 1);
        }
    }
}

TEST_F(OverlayTest, SlideReachesItsTargetAndComesBackInEveryLoop) {
    for (const RepeatType repeat : {RepeatType::PingPong, RepeatType::Restart}) {
        const auto slide = Make<SlideHandTutorial>();
        slide->SetAppearPosition({-200, 0});
        slide->RepeatType = repeat;
        slide->Appear();
        const auto isAt = [&](float x) {
            // Positions are in world space, so the screen's own position is subtracted before
            // comparing with x. One unit of tolerance allows for steps that do not land exactly on
            // the end.
            return std::abs(slide->handContainer->Position().x - screen.Position().x - x) < 1;
        };
        // The ends are awaited in turn, so the hand has to make the whole trip twice, with at most
        // 1.5 seconds for each leg.
        for (const float x : {200, -200, 200, -200}) EXPECT_TRUE(RunUntil([&] { return isAt(x); }, 1.5));
    }
}

TEST_F(OverlayTest, DisappearingStopsTheCycleAndDestroysTheOverlay) {
    const auto tap = Make<TapHandTutorial>();
    tap->Appear();
    Run(0.3);
    tap->Disappear();
    // The scale is read right after Disappear(). It must not change during the fade-out, and the
    // overlay must be gone 0.2 seconds after the call.
    const Vec3 scale = tap->handContainer->Object().LocalScale();
    Run(0.1);
    EXPECT_EQ(tap->handContainer->Object().LocalScale(), scale);
    Run(0.1);
    EXPECT_FALSE(tap);
}

TEST_F(OverlayTest, HandTurnsAboutItsSpritesPivot) {
    Sprite sprite;
    sprite.size = {100, 200};
    sprite.pivot = {25, 200};
    const auto tap = Make<TapHandTutorial>();
    tap->handImage->sprite = &sprite;
    tap->UpdateImage();
    // The sprite's pivot is in its own units and the rect's is a fraction: 25 / 100 = 0.25 and 200
    // / 200 = 1.
    EXPECT_EQ(tap->handImage->GetComponent<UIRect>()->Pivot(), Vec2(0.25f, 1));
}

TEST_F(OverlayTest, BlankHeaderSaysSoAndStillPopsInAndOut) {
    const auto header = Make<HeaderTextTutorial>();
    // Text made of white space alone counts as blank. The text area is hidden and a line is
    // logged, but the scale still goes from 0 to 1.
    header->Text = " \n";
    header->Appear();
    EXPECT_EQ(header->Object().LocalScale(), Vec3(0));
    EXPECT_FALSE(header->textArea->Object().IsActive());
    EXPECT_THAT(logLines, ElementsAre("Text is null!"));
    Run(0.2);
    EXPECT_EQ(header->Object().LocalScale(), Vec3(1));
    header->Disappear();
    Run(0.2);
    EXPECT_FALSE(header);
}

TEST_F(OverlayTest, PopInEndsDestroyedThoughItsEffectsOutlastThePop) {
    const Sprite first;
    const Sprite second;
    const Ref<EmojiFeedback> emoji = OnScreen([&](SceneObject& root) -> EmojiFeedback& {
        auto& feedback = AddPanel<EmojiFeedback>(root);
        // The fade would take 5 seconds, far longer than the 0.6 seconds this test runs, so the
        // destruction must follow the pop and not wait for the fade.
        root.GetComponent<FadePanelExtension>()->appearDuration = 5;
        feedback.content = AddPart<UIRect>(root);
        feedback.image = AddPart<Image>(root);
        feedback.EmojiSprites = {{&first}, {&second}};
        return feedback;
    });
    emoji->Scale = 2;
    emoji->AppearPosition = {10, 20};
    emoji->Appear();
    Run(0.3);
    // The pop ends at the requested Scale of 2, not at 1.
    EXPECT_EQ(emoji->content->Object().LocalScale(), Vec3(2));
    EXPECT_EQ(emoji->GetUIRect()->AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(emoji->image->sprite, &first);
    Run(0.3);
    EXPECT_FALSE(emoji);
}

}  // namespace
