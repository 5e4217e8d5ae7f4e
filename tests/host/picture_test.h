/*
 * Renders the test stage offscreen and lets tests ask for the colour at a pixel or over a world
 * point. Draw fills picture, and At and Over read that last picture, so a change in the scene
 * shows only after another Draw.
 */
#pragma once

#include "host/offscreen.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/model.h"
#include "tests/support/engine_test.h"

/// Looks at real pixels, through a camera that stands as the game's does, above the origin.
class PictureTest : public EngineTest {
public:
    PictureTest() {
        camera = Stage().AddChild("Camera").Add<platform::Camera>();
        camera->Object().tag = "MainCamera";
        camera->background = kSky;
        const platform::Quat rotation = platform::Euler({55, 0, 0});
        // Standing 40 units back along its own view puts the origin in the middle of the picture.
        camera->Object().SetLocalPose({rotation * platform::kForward * -40.0f, rotation});
    }
    // A logged error fails the test even when its pixels were right.
    ~PictureTest() override { EXPECT_THAT(logErrors, testing::IsEmpty()); }

protected:
    static inline const platform::Color kSky = platform::Rgb(0x000000);

    platform::ModelRenderer& Place(std::vector<platform::Shape> shapes) {
        return platform::AddShapes(Stage().AddChild("Shapes"), std::move(shapes));
    }

    void Draw() { picture = offscreen.Draw(); }

    /// The colour at that pixel, from the bottom left.
    platform::Color At(platform::Vec2 pixel) const {
        // Bitmap rows run from the top: in a picture 960 high, y 0 reads row 959.
        return platform::Color(picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y))) /
               255.0f;
    }
    platform::Color Over(platform::Vec3 point) const { return At(camera->WorldToScreenPoint(point)); }

    host::Offscreen offscreen;
    host::Bitmap picture;
    platform::Ref<platform::Camera> camera;
};

MATCHER_P(Looks, expected, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    // Alpha is left out; the tolerance is the distance over red, green and blue together.
    return glm::distance(platform::Vec3(arg), platform::Vec3(expected)) < 0.03f;
}
