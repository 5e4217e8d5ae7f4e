/*
 * Stages models on a chequered floor, points a camera at them and collects captioned pictures.
 * Both ways of shooting follow one path: `Present` swaps in a new subject, `AddCorners` measures
 * it in world space, `Frame` places the camera by those points, and `Shoot` draws and keeps the
 * picture. The constructor must first have loaded the scene, since the camera is made there.
 * Animation moves only when the engine is stepped, so a clip is sampled by stepping from one
 * moment to the next.
 */
#include "tools/model_sheet/studio.h"

#include <limits>

#include <fmt/format.h>

#include "platform/animation/animator_graph.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"

namespace tools {

using namespace platform;

namespace {

constexpr float kFieldOfView = 24;
/// The part of the picture that the subject fills.
constexpr float kFill = 0.86f;
constexpr float kFrontPitch = 20;
constexpr float kFrontYaw = 150;
constexpr float kGamePitch = 55;
constexpr float kGameYaw = 200;
/// Well from the side, where swinging limbs show.
constexpr float kClipYaw = 125;
constexpr float kDeepestFooting = 0.05f;
constexpr int kFloorReach = 20;
constexpr int kCaptionSize = 16;
constexpr double kLongestStep = 1.0 / 60;

std::vector<Shape> FloorShapes() {
    // The slab is 1 thick and centred at -0.502, so its top lies 0.002 below the tiles; in one
    // plane the two would flicker.
    std::vector<Shape> shapes{{.pose = {.position = {0, -0.502f, 0}, .scale = {600, 1, 600}}, .color = Rgb(0xD9DFC8)}};
    for (int x = -kFloorReach; x < kFloorReach; ++x) {
        // Odd columns start one tile later, which makes the chequered pattern. The lowest bit is 1
        // for negative odd numbers too.
        for (int z = -kFloorReach + (x & 1); z < kFloorReach; z += 2) {
            shapes.push_back(
                {.pose = {.position = {x + 0.5f, 0, z + 0.5f}, .scale = {1, 0, 1}}, .color = Rgb(0xCFD7BD)});
        }
    }
    return shapes;
}

/// Adds the corners of each shape's box, as the subject stands now.
void AddCorners(const SceneObject& subject, std::vector<Vec3>& points) {
    for (const ModelRenderer::Group& group : subject.GetComponent<ModelRenderer>()->groups) {
        for (const Shape& shape : *group.shapes) {
            for (int corner = 0; corner < 8; ++corner) {
                // Each bit of the number picks a side on one axis: corner 5, binary 101, becomes
                // (0.5, -0.5, 0.5) in the unit box.
                const Vec3 unit = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f;
                points.push_back(group.object->WorldPose().Apply(shape.pose.Apply(unit)));
            }
        }
    }
}

int FindClip(const Model& model, const std::string& name) {
    if (model.graph) {
        const std::vector<Clip>& clips = model.graph->clips;
        const auto found = std::ranges::find(clips, name, &Clip::name);
        if (found != clips.end()) return static_cast<int>(found - clips.begin());
    }
    throw std::runtime_error(fmt::format("{} has no clip {}", model.name, name));
}

/// A copy of the model whose animator has that clip as its one state.
const Model& PlayingOnly(const Model& model, int clip) {
    // The graph is copied because the model shares its own; the clips keep their order, so the
    // index still fits.
    auto graph = std::make_shared<AnimatorGraph>(*model.graph);
    graph->layers = {{.states = {{.clip = clip}}}};
    auto& copy = Records().Create<Model>(model.name + " in one clip");
    copy.parts = model.parts;
    copy.graph = std::move(graph);
    return copy;
}

void Advance(double seconds) {
    // Rounds up so that no step is longer than the limit: 0.04 s becomes 3 steps of about 0.0133
    // s. Zero seconds take no step at all.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps; ++i) Engine::Current().Step(seconds / steps);
}

void Write(host::Bitmap& picture, host::Typeface& typeface, const std::string& caption) {
    Vec2 pen(kCaptionSize / 2, kCaptionSize + kCaptionSize / 4);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const host::Letter letter{static_cast<char32_t>(caption[i])};
        const auto [ink, bottomLeft] = typeface.Draw(letter, kCaptionSize, 0);
        // Rows count downwards in the picture but the letter's offset counts upwards, hence the
        // minus signs.
        const glm::ivec2 topLeft = glm::round(pen + Vec2(bottomLeft.x, -bottomLeft.y - ink.height));
        // Both loops are cut to the picture's edges, so a caption that is too long loses its end.
        for (int y = std::max(0, -topLeft.y); y < std::min(ink.height, picture.height - topLeft.y); ++y) {
            for (int x = std::max(0, -topLeft.x); x < std::min(ink.width, picture.width - topLeft.x); ++x) {
                host::Pixel& pixel = picture.At(topLeft.x + x, topLeft.y + y);
                // The ink's alpha darkens towards black: 255 gives black, 0 leaves the pixel as it
                // was.
                pixel = host::Pixel(Vec3(pixel) * (1 - ink.At(x, y).a / 255.0f), pixel.a);
            }
        }
        // After the last letter this reads the string's closing null character, which
        // `std::string` provides at that index.
        pen.x += kCaptionSize * typeface.Advance(letter, caption[i + 1]);
    }
}

}  // namespace

Studio::Studio(int pictureSize, Color accent) : accent(accent) {
    // A square screen lets `Frame` use one field of view for both width and height.
    Device().screenWidth = Device().screenHeight = pictureSize;
    Scenes().Register("Studio", [this](SceneObject& holder) {
        camera = holder.AddChild("Camera").Add<Camera>();
        camera->Object().tag = "MainCamera";
        camera->fieldOfView = kFieldOfView;
        AddShapes(holder.AddChild("Floor"), FloorShapes()).castsShadows = false;
    });
    for (const SceneOperation load = Scenes().Load("Studio"); !load->isDone;) Advance(kLongestStep);
}

void Studio::ShootViews(const Model& model) {
    for (const auto& [pitch, yaw] : {std::pair{kFrontPitch, kFrontYaw}, {kGamePitch, kGameYaw}}) {
        std::vector<Vec3> points;
        SceneObject& shown = Present(model, yaw);
        AddCorners(shown, points);
        // What is centred on its origin, such as a weapon, is lifted clear of the floor.
        float lowest = 0;
        for (const Vec3& point : points) lowest = std::min(lowest, point.y);
        // With a lowest point of -0.3 the model rises by 0.3, and the points with it, so that the
        // camera is aimed at its new place. Feet that sink in by up to 0.05 stay as they are.
        if (lowest < -kDeepestFooting) {
            shown.SetPosition(kUp * -lowest);
            for (Vec3& point : points) point.y -= lowest;
        }
        Frame(points, pitch);
        Shoot(pitch == kFrontPitch ? model.name : "");
    }
}

void Studio::ShootClip(const Model& model, const std::string& clipName, int count) {
    const int clipIndex = FindClip(model, clipName);
    const Clip& clip = model.graph->clips[clipIndex];
    const Model& performer = PlayingOnly(model, clipIndex);
    // A loop's end is its beginning.
    const double interval = static_cast<double>(clip.length) / (clip.loops ? count : count - 1);
    const auto play = [&](const auto& atMoment) {
        Present(performer, kClipYaw);
        // A step of no length runs the engine on the new subject while the clip is still at its
        // start.
        Engine::Current().Step(0);
        for (int i = 0; i < count; ++i) {
            atMoment(i * interval);
            Advance(interval);
        }
    };

    std::vector<Vec3> points;
    // The first run only gathers the corners of all the moments. The camera is then set once, so
    // it stands still through the second run and the pictures can be compared.
    play([&](double) { AddCorners(*subject, points); });
    Frame(points, kFrontPitch);
    play([&](double time) { Shoot(time == 0 ? model.name + ": " + clipName : fmt::format("{:.2f} s", time)); });
}

SceneObject& Studio::Present(const Model& model, float yaw) {
    if (subject) {
        subject->SetActive(false);
        subject->Destroy();
    }
    subject = Scenes().Active().Holder().AddChild(model.name);
    // Kept off until its rotation, shapes and accent are in place.
    subject->SetActive(false);
    subject->SetRotation(Yaw(yaw));
    AddModel(*subject, model).material.accent = accent;
    subject->SetActive(true);
    return *subject;
}

// Leaves the camera alone when there are no points. Otherwise it centres on the points' box as
// seen at that pitch, and backs off until the most demanding point fits.
void Studio::Frame(const std::vector<Vec3>& points, float pitch) {
    if (points.empty()) return;
    const Quat rotation = Euler({pitch, 0, 0});
    const Quat toView = glm::inverse(rotation);
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Vec3& point : points) {
        low = glm::min(low, toView * point);
        high = glm::max(high, toView * point);
    }
    const Vec3 middle = (low + high) / 2.0f;
    float distance = 0;
    for (const Vec3& point : points) {
        const Vec3 offset = toView * point - middle;
        const float across = std::max(std::abs(offset.x), std::abs(offset.y));
        // A point 1 off the centre needs 1 / (0.86 * tan 12°), about 5.47, of depth. One that is
        // also 1 nearer to the camera has an offset of -1 in z, so the camera must stand at 6.47.
        distance = std::max(distance, across / (kFill * std::tan(glm::radians(kFieldOfView) / 2)) - offset.z);
    }
    camera->Object().SetLocalPose({rotation * (middle - kForward * distance), rotation});
    // Grows with the distance, so small and large subjects are cut off at the same proportion.
    camera->nearPlane = distance / 10;
}

void Studio::Shoot(const std::string& caption) {
    Write(pictures.emplace_back(offscreen.Draw()), typeface, caption);
}

}  // namespace tools
