/*
 * Turns JSON fields into a placed primitive: `ReadPrimitive` starts from the pose that `ReadPlace`
 * gives and fills in its scale through `ReadSize`.
 */
#include "content/shapes.h"

namespace content {

using namespace platform;

Vec3 ReadSize(const Json& json) {
    // The number 2 gives (2, 2, 2); anything that is not a number must be a list of three.
    return json.IsNumber() ? Vec3(json.As<float>()) : json.As<Vec3>();
}

Pose ReadPlace(const Json& json) {
    Pose pose;
    json.Read("at", pose.position);
    if (const auto turn = json.Find("turn")) pose.rotation = Euler(turn->As<Vec3>());
    return pose;
}

Shape ReadPrimitive(const Json& json) {
    static constexpr std::pair<const char*, Primitive> kPrimitives[] = {
        {"box", Primitive::Box},   {"sphere", Primitive::Sphere}, {"cylinder", Primitive::Cylinder},
        {"cone", Primitive::Cone}, {"wedge", Primitive::Wedge},   {"torus", Primitive::Torus}};

    Shape shape{.pose = ReadPlace(json)};
    int named = 0;
    // The loop goes on after a match, so that a second primitive in the same object is counted and
    // refused below, just as none at all is.
    for (const auto& [name, primitive] : kPrimitives) {
        const auto size = json.Find(name);
        if (!size) continue;
        ++named;
        shape.primitive = primitive;
        shape.pose.scale = ReadSize(*size);
        if (!glm::all(glm::greaterThan(shape.pose.scale, Vec3(0)))) size->Fail("must be above 0");
    }
    if (named != 1) json.Fail("must name one of box, sphere, cylinder, cone, wedge, torus");
    json.Read("glow", shape.glows);
    return shape;
}

}  // namespace content
