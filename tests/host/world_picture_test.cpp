/*
 * Draws shapes, shadows, highlights, materials and trails and checks the pixels or the frame's
 * counts. A test places shapes, draws, and either probes colours over world points or measures the
 * red channel: blue paint has no red of its own, so red on it comes from a highlight.
 * CoveredPixels draws for itself before it counts.
 */
#include "platform/graphics/particles.h"
#include "tests/host/picture_test.h"

using namespace platform;

namespace {

const Color kBlue = Rgb(0x0000FF);

class WorldPictureTest : public PictureTest {
protected:
    void LayFloor() {
        Place({{.pose = {.position = {0, -0.5f, 0}, .scale = {200, 1, 200}}, .color = Rgb(0xB0B0B0)}}).castsShadows =
            false;
    }

    long CoveredPixels() {
        Draw();
        // Counts pixels with red above half, so black sky and blue shapes are left out.
        return std::ranges::count_if(picture.pixels, [](host::Pixel pixel) { return pixel.r > 127; });
    }
};

TEST_F(WorldPictureTest, ShapesCoverTheirTrueOutlinesFromTheSide) {
    constexpr float kPi = 3.14159f;
    // Far away, perspective no longer matters.
    camera->Object().SetLocalPose({{-3800, 0, 0}, Yaw(90)});
    camera->fieldOfView = 0.3f;
    camera->nearPlane = 3700;
    camera->farPlane = 3900;
    const float pixelsPerUnit = camera->WorldToScreenPoint(kUp).y - camera->WorldToScreenPoint(Vec3(0)).y;
    // Areas seen from the side of a body 8 wide and 4 high. Rounding takes 4 - pi times the radius
    // squared off a box, about 1.9 here; a rounding of 99 is held to 2, giving a 4 by 4 middle and
    // two half discs; a taper of 0.5 leaves a trapezium of (8 + 4) / 2 * 4 = 24.
    const std::pair<Shape, float> cases[] = {
        {{Primitive::Box}, 32},
        {{.primitive = Primitive::Box, .rounding = 1.5f}, 32 - (4 - kPi) * 1.5f * 1.5f},
        {{.primitive = Primitive::Cylinder, .rounding = 99}, 16 + 4 * kPi},
        {{.primitive = Primitive::Cylinder, .taper = 0.5f}, 24},
        {{Primitive::Sphere}, 8 * kPi},
        {{Primitive::Cone}, 16},
        {{Primitive::Wedge}, 16},
        {{Primitive::Torus}, 16 + 4 * kPi},
    };
    for (auto [shape, area] : cases) {
        shape.pose.scale = {8, 4, 8};
        shape.glows = true;
        ModelRenderer& placed = Place({shape});
        EXPECT_NEAR(CoveredPixels() / (pixelsPerUnit * pixelsPerUnit), area, 0.4f) << static_cast<int>(shape.primitive);
        // Switched off, or it would be counted with the next shape.
        placed.Object().SetActive(false);
    }
}

TEST_F(WorldPictureTest, ShadowsFallAwayFromTheSunEvenFromOutOfSightAndNeverOnTheirCaster) {
    LayFloor();
    const Vec3 shaded(6, 0, -6);
    const Vec3 sun = Sunlight().direction;
    // Scaled by 14 / y, the step along the sun's line rises 14 units whichever way the direction
    // points.
    const Vec3 overhead = shaded + sun * (14 / sun.y);
    ASSERT_GT(camera->WorldToScreenPoint(overhead - kRight * 2.0f).x, Device().screenWidth);
    ModelRenderer& cloud = Place({{.primitive = Primitive::Sphere, .pose = {.position = overhead, .scale = Vec3(3)}}});
    Place({{.pose = {.position = {-4, 0.01f, 0}, .scale = {4, 0.02f, 4}}, .color = Rgb(0xB0B0B0)}});
    Draw();
    const Color lit = Over({0, 0, 0});
    EXPECT_LT(Over(shaded).r, lit.r - 0.1f);
    // Runs diagonally over the thin slab's top in steps of 0.07; a slab that shadowed itself would
    // show dark spots somewhere along it.
    for (float x = -5.5f; x < -2.5f; x += 0.07f) ASSERT_THAT(Over({x, 0, x + 4}), Looks(lit));

    cloud.castsShadows = false;
    Draw();
    EXPECT_THAT(Over(shaded), Looks(lit));
}

TEST_F(WorldPictureTest, ABallHasAHighlightWithoutSpecklesAndAFlatFaceHasNone) {
    const auto greatestRed = [&] { return std::ranges::max(picture.pixels, {}, [](auto pixel) { return pixel.r; }).r; };
    SceneObject& ball = Place({{.primitive = Primitive::Sphere, .pose = {.scale = Vec3(14)}, .color = kBlue}}).Object();
    Draw();
    const int highlight = greatestRed();
    ASSERT_GT(highlight, 50);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 1; x + 1 < picture.width; ++x) {
            // Positive when a pixel is darker than both neighbours, which is what a speckle in the
            // highlight looks like.
            const int dip = std::min(picture.At(x - 1, y).r, picture.At(x + 1, y).r) - picture.At(x, y).r;
            ASSERT_LT(dip, highlight / 4) << x << ", " << y;
        }
    }

    ball.SetActive(false);
    // The near face looks back along the sum of view and sunlight directions, the attitude in
    // which a mirror would show the sun.
    const Quat mirroringTheSun = LookRotation(camera->Object().Forward() + Sunlight().direction);
    Place({{.pose = {.rotation = mirroringTheSun, .scale = Vec3(6)}, .rounding = 1, .color = kBlue}});
    Draw();
    EXPECT_LT(Over(mirroringTheSun * kForward * -3.0f).r, 0.03f);
}

TEST_F(WorldPictureTest, AMirroredObjectIsLitLikeItsTwin) {
    SceneObject& object = Place({{.pose = {.scale = Vec3(4)}}}).Object();
    Draw();
    const Color top = Over({0, 2, 0});
    // A negative scale on one axis reverses the winding of the triangles, which must not turn
    // their faces or light them from behind.
    object.SetLocalScale({1, 1, -1});
    Draw();
    EXPECT_THAT(Over({0, 2, 0}), Looks(top));
}

TEST_F(WorldPictureTest, MaterialsPaintBlendAndDissolve) {
    ModelRenderer& slab = Place({{.pose = {.scale = {12, 1, 12}}, .isAccent = true, .glows = true}});
    slab.material.accent = kRed;
    const long whole = CoveredPixels();
    EXPECT_THAT(Over(Vec3(0)), Looks(kRed));

    slab.material.dissolve = 0;
    // At 0 the slab is half gone, with a quarter of its pixels allowed either way; at 1 nothing is
    // left.
    EXPECT_NEAR(CoveredPixels(), whole / 2.0, whole / 4.0);
    slab.material.dissolve = 1;
    EXPECT_EQ(CoveredPixels(), 0);

    // A new material also drops the dissolve. Half green over red gives (0.5, 0.5, 0); half blue
    // over that gives (0.25, 0.25, 0.5).
    slab.material = {.accent = kRed, .wash = Rgb(0x00FF00, 0.5f)};
    Place({{.pose = {.position = {3, 1, 0}, .scale = {2, 0.1f, 2}}, .color = Rgb(0x0000FF, 0.5f), .glows = true}});
    Draw();
    EXPECT_THAT(Over(Vec3(0)), Looks(Color(0.5f, 0.5f, 0, 1)));
    EXPECT_THAT(Over({3, 1, 0}), Looks(Color(0.25f, 0.25f, 0.5f, 1)));
}

TEST_F(WorldPictureTest, ATrailShowsWhereItsObjectHasBeen) {
    auto& trail = Stage().AddChild("Shot").Add<TrailRenderer>();
    trail.color = kBlue;
    trail.lifetime = 100;
    for (int x = -5; x <= 5; ++x) {
        trail.Object().SetPosition({x, 0, 0});
        Step();
    }
    Draw();
    EXPECT_THAT(Over(Vec3(0)), Looks(kBlue));
    EXPECT_THAT(Over(kForward), Looks(kSky));
}

TEST_F(WorldPictureTest, ACrowdIsDrawnWithinTheBudgetAndDetailComesBackAfterIt) {
    LayFloor();
    Place({{.primitive = Primitive::Sphere, .pose = {.scale = Vec3(3)}}});
    Draw();
    const int calmTriangles = offscreen.LastFrame().triangles;

    // A hundred rows of sixty.
    std::vector<Shape> crowd;
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 60; ++column) {
            const int i = 60 * row + column;
            crowd.push_back(
                {.primitive = static_cast<Primitive>(i % 6),
                 .pose = {.position = {column * 0.3f - 9, 1, row * 0.25f - 10}, .scale = Vec3(0.3f + i % 7 * 0.1f)},
                 .rounding = 0.2f,
                 .color = kBlue});
        }
    }
    SceneObject& object = Place(crowd).Object();
    Draw();
    EXPECT_LE(offscreen.LastFrame().drawCalls, 100);
    // Six thousand shapes share at most 150,000 triangles, 25 each on average, so detail must
    // drop; the lower bound catches a crowd that is left out.
    EXPECT_THAT(offscreen.LastFrame().triangles, testing::AllOf(testing::Gt(75'000), testing::Le(150'000)));
    EXPECT_LT(Over({5, 1, 5}).r, 0.3f);

    object.SetPosition({500, 0, 0});
    // Out of view the crowd costs nothing, and the ball is back at the detail it had.
    Draw();
    EXPECT_EQ(offscreen.LastFrame().triangles, calmTriangles);
}

}  // namespace
