/*
 * Renders sprites, fills, text and world-space canvases, then reads single pixels or the extent of
 * a colour to check what was drawn. Show builds a canvas with one centred element; a test sets it
 * up, calls StepAndDraw, which steps the scene and then renders, and probes the new picture.
 * Offsets from kMiddle are in pixels, half the UI units at the default screen size.
 */
#include <ranges>

#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"
#include "tests/host/picture_test.h"

using namespace platform;

namespace {

const Vec2 kMiddle(270, 480);

/// At 540 x 960, two UI units make a pixel.
class UIPictureTest : public PictureTest {
protected:
    struct Ink {
        // Starts inside out, so the first matching pixel sets both corners; with none, Size comes
        // to -10000 and cannot pass for a real shape.
        Vec2 low{9999};
        Vec2 high{-1};

        Vec2 Size() const { return high - low; }
        Vec2 Center() const { return (high + low) / 2.0f; }
    };

    UIPictureTest() {
        // Red, with a green top left quarter and a clear bottom right corner.
        sprite.svg = R"(<svg width="100" height="100"><path d="M0 0H100V80H80V100H0z" fill="#f00"/>
                        <path d="M0 0H50V50H0z" fill="#0f0"/></svg>)";
    }

    template <class Kind>
    Kind& Show(Vec2 size, CanvasSpace space = CanvasSpace::Screen) {
        SceneObject& root = Stage().AddChild("Canvas");
        root.Add<UIRect>();
        root.Add<Canvas>(space);
        SceneObject& element = root.AddChild("Element");
        // With the anchors at the centre, the size delta is the element's whole size.
        element.Add<UIRect>().SetAnchors(Vec2(0.5f)).SetSizeDelta(size);
        return element.Add<Kind>();
    }

    void StepAndDraw() {
        Step();
        Draw();
    }

    Ink InkOf(Color color) const {
        Ink ink;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (glm::distance(At({x, y}), color) > 0.3f) continue;
                // The far corner is the pixel's outer edge, so a single pixel measures 1 by 1.
                ink = {glm::min(ink.low, Vec2(x, y)), glm::max(ink.high, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }

    Sprite sprite;
};

TEST_F(UIPictureTest, SpritesAreUprightSharpAndSliced) {
    auto& image = Show<Image>({800, 800});
    image.sprite = &sprite;
    StepAndDraw();
    // 800 units are 400 pixels, 4 to a sprite unit: x -2 is 49.5 of 100, just inside the green
    // quarter, and x 1 is 50.25, just past it.
    EXPECT_THAT(At(kMiddle + Vec2(-2, 100)), Looks(kGreen));
    EXPECT_THAT(At(kMiddle + Vec2(1, 100)), Looks(kRed));
    EXPECT_THAT(At(kMiddle + Vec2(150, -150)), Looks(kSky));

    // Unsliced, the clear corner began 120 pixels from the middle. A border of 20 keeps its own
    // size, 10 pixels here, so the corner now begins at 190, between the two probes.
    sprite.border = 20;
    StepAndDraw();
    EXPECT_THAT(At(kMiddle + Vec2(185, -185)), Looks(kRed));
    EXPECT_THAT(At(kMiddle + Vec2(195, -195)), Looks(kSky));
}

TEST_F(UIPictureTest, FillsShowTheirShare) {
    auto& image = Show<Image>({400, 400});
    // Clockwise from the top right.
    const Vec2 probes[] = {{30, 70}, {70, -30}, {-30, -70}, {-70, 30}};
    // Seen clockwise from the top, the probes lie at about 23, 113, 203 and 293 degrees. A radial
    // fill of 0.7 reaches 252 and so covers three; a horizontal one of 0.25 ends 50 pixels left of
    // the middle and covers just the probe at -70.
    const std::tuple<ImageFill, float, std::string> cases[] = {
        {ImageFill::Horizontal, 0.25f, "...#"}, {ImageFill::Radial, 0, "...."},    {ImageFill::Radial, 0.25f, "#..."},
        {ImageFill::Radial, 0.5f, "##.."},      {ImageFill::Radial, 0.7f, "###."}, {ImageFill::Radial, 1, "####"},
    };
    for (const auto& [fill, amount, expected] : cases) {
        image.fill = fill;
        image.SetFillAmount(amount);
        StepAndDraw();
        std::string shown;
        for (const Vec2& offset : probes) shown += At(kMiddle + offset).r > 0.5f ? '#' : '.';
        EXPECT_EQ(shown, expected) << amount;
    }
}

TEST_F(UIPictureTest, TextIsCentredOutlinedAndColouredAndShrinksToFit) {
    auto& text = Show<Text>({800, 300});
    text.text = "HIGH";
    text.fontSize = 120;
    text.outlineColor = kRed;
    text.outlineWidth = 10;
    StepAndDraw();
    const Ink letters = InkOf(kWhite);
    EXPECT_LT(glm::distance(letters.Center(), kMiddle), 1.5f);
    // An outline of 10 units adds 5 pixels on each side, 10 to the whole size.
    EXPECT_LT(glm::distance(InkOf(kRed).Size(), letters.Size() + 10.0f), 3);

    text.text = "Far too many words for one line, or even for two lines of this size, <color=#00FF00>END</color>";
    StepAndDraw();
    EXPECT_THAT(InkOf(kWhite).Size().x, testing::AllOf(testing::Gt(300), testing::Le(400)));
    EXPECT_THAT(InkOf(kWhite).Size().y, testing::AllOf(testing::Gt(80), testing::Le(150)));
    // The box is 150 pixels high, so the coloured last word must lie in its bottom third.
    EXPECT_THAT(InkOf(kGreen).Center().y, testing::AllOf(testing::Gt(kMiddle.y - 75), testing::Lt(kMiddle.y - 25)));
    // Letters, outline and coloured word go out in one draw call.
    EXPECT_EQ(offscreen.LastFrame().drawCalls, 1);
}

TEST_F(UIPictureTest, TheWorldHidesWorldUIUnlessItDrawsOnTopAndUIOnTheFloorShowsWhole) {
    // Lies on the line from the camera to the origin and hides the image's middle; 2.5 units to
    // the side, the image still shows past the box.
    Place({{.pose = {.position = {0, 4, -3}, .scale = {2, 1, 2}}, .color = kRed, .glows = true}});
    Place({{.pose = {.position = {0, -0.5f, 0}, .scale = {200, 1, 200}}, .color = Rgb(0x404040)}});
    auto& image = Show<Image>({6, 6}, CanvasSpace::World);
    auto& mat = Show<Image>({6, 6}, CanvasSpace::World);
    // As high above the floor as the game lays its marks, seen at the camera's slant.
    constexpr float kClearOfFloor = 0.06f;
    mat.GetComponentInParent<Canvas>()->Object().SetLocalPose({{0, kClearOfFloor, -8}, Euler({90, 0, 0})});
    // The world is drawn at fewer pixels than a large screen has.
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(1440, 2560)}) {
        Device().screenWidth = screen.x;
        Device().screenHeight = screen.y;
        image.GetComponentInParent<Canvas>()->drawsOnTop = false;
        StepAndDraw();
        EXPECT_THAT(Over(Vec3(0)), Looks(kRed)) << screen.x;
        EXPECT_THAT(Over({2.5f, 0, 0}), Looks(kWhite)) << screen.x;
        // Walks the mat to 0.2 units from its edges, so that a single spot lost to the floor is
        // caught.
        for (int x = -28; x <= 28; ++x) {
            for (int z = -28; z <= 28; ++z) {
                const Vec3 point(x / 10.0f, kClearOfFloor, z / 10.0f - 8);
                ASSERT_THAT(Over(point), Looks(kWhite)) << screen.x << ": " << point.x << ", " << point.z;
            }
        }

        image.GetComponentInParent<Canvas>()->drawsOnTop = true;
        StepAndDraw();
        EXPECT_THAT(Over(Vec3(0)), Looks(kWhite)) << screen.x;
    }
}

TEST_F(UIPictureTest, OnALargeScreenTheWorldIsDrawnAtFewerPixelsAndTheUIAtTheScreens) {
    // How many pixels of a row are neither red nor black, nor white nor black: those on the edges of what it crosses.
    const auto blurredAlong = [&](int row) {
        return std::ranges::count_if(std::views::iota(0, picture.width), [&](int x) {
            const Color color = At({x, row});
            return std::max(color.r, color.g) > 0.1f && std::max(color.r, color.g) < 0.9f;
        });
    };
    Place({{.pose = {.scale = {8, 1, 8}}, .color = kRed, .glows = true}});
    Show<Image>({300, 300}).GetComponent<UIRect>()->SetAnchoredPosition({0, 800});
    // Upscaled 2.67 times, an edge is as many pixels wide; one that was drawn at the screen's size is at most one.
    const std::tuple<glm::ivec2, long, long> cases[] = {{{540, 960}, 0, 2}, {{1440, 2560}, 4, 12}};
    for (const auto& [screen, leastBlurred, mostBlurred] : cases) {
        Device().screenWidth = screen.x;
        Device().screenHeight = screen.y;
        StepAndDraw();
        const auto uiRow = static_cast<int>(UIToScreen(kReferenceResolution / 2.0f + Vec2(0, 800)).y);
        ASSERT_THAT(At({screen.x / 2, uiRow}), Looks(kWhite));
        ASSERT_THAT(Over(Vec3(0)), Looks(kRed));
        const auto worldRow = static_cast<int>(camera->WorldToScreenPoint(Vec3(0)).y);
        EXPECT_THAT(blurredAlong(worldRow), testing::AllOf(testing::Ge(leastBlurred), testing::Le(mostBlurred)))
            << screen.x;
        EXPECT_LE(blurredAlong(uiRow), 2) << screen.x;
    }
}

TEST_F(UIPictureTest, PicturesSurviveTheAtlasFillingUp) {
    auto& small = Show<Image>({100, 100});
    small.sprite = &sprite;
    small.GetComponent<UIRect>()->SetAnchoredPosition({0, 800});
    auto& large = Show<Image>({1000, 1000});
    // Each large picture covers 500 by 500 pixels, so twenty ask for five million in turn, while
    // the small sprite stays on show and must come out right in every frame.
    std::array<Sprite, 20> others;
    for (Sprite& each : others) {
        each.svg = R"(<svg width="100" height="100"><path d="M0 0H10V10H0z" fill="#00f"/></svg>)";
        large.sprite = &each;
        StepAndDraw();
        ASSERT_THAT(At(kMiddle + Vec2(-10, 410)), Looks(kGreen));
        // Blue fills the sprite's top left tenth, 50 pixels a side, from -250 to -200 across.
        ASSERT_THAT(At(kMiddle + Vec2(-230, 230)), Looks(Rgb(0x0000FF)));
    }
}

}  // namespace
