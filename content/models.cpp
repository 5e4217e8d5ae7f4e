/*
 * Reads a model file together with its chain of bases and builds a flat list of parts from it.
 * `Merge` folds the files into one Source, `ReadParts` walks the tree of parts and has
 * `ReadShapes` multiply out the copies of each shape, and `ReadAnimation` then works on the
 * finished parts. The model is entered in `Records()` only after all reading and checking, so a
 * load that fails on the way leaves no half-built one to be found later.
 */
#include "content/models.h"

#include "content/animation.h"
#include "content/assets.h"
#include "content/shapes.h"

namespace content {

using namespace platform;

namespace {

constexpr std::string_view kFolder = "models";
constexpr int kMostCopies = 256;

/// A model's file merged with its bases, in which the nearest that gives a thing wins.
struct Source {
    std::map<std::string, Color> palette;
    std::optional<Json> parts;
    std::map<std::string, Json> clips;
    std::optional<Json> animator;
};

// `lineage` holds the names from the requested model down to `file`. Palette and clips merge name
// by name, whereas parts and animator are replaced whole: a base palette with `a` and `b` under a
// file that gives only `b` keeps its `a`.
Source Merge(const Json& file, std::vector<std::string> lineage) {
    Source source;
    if (const auto base = file.Find("base")) {
        const std::string name = AssetName(*base, kFolder, ".json");
        // If `a` is based on `b` and `b` on `a`, the lineage is already a, b when `a` turns up
        // again, so this stops the recursion before it could run forever.
        if (std::ranges::find(lineage, name) != lineage.end()) base->Fail("leads back to itself");
        lineage.push_back(name);
        // This overwrites all of `source`, so it must come before the file's own entries are laid
        // over it.
        source = Merge(Json::Load(AssetFile(kFolder, name, ".json")), std::move(lineage));
    }
    if (const auto palette = file.Find("palette")) {
        for (const auto& [name, color] : palette->Fields()) source.palette[name] = color.As<Color>();
    }
    if (const auto clips = file.Find("clips")) {
        for (const auto& [name, clip] : clips->Fields()) source.clips.insert_or_assign(name, clip);
    }
    if (const auto parts = file.Find("parts")) source.parts = parts;
    if (const auto animator = file.Find("animator")) source.animator = animator;
    return source;
}

// "accent" alone marks the shape and leaves its colour as it was. "accent*#FF8000" marks it and
// sets the colour from what follows the star, which may also be a palette name.
void Paint(Shape& shape, const Json& color, const Source& source) {
    constexpr std::string_view kShade = "accent*";
    const auto text = color.As<std::string>();
    shape.isAccent = text == "accent" || text.starts_with(kShade);
    if (text == "accent") return;

    const std::string plain = text.substr(shape.isAccent ? kShade.size() : 0);
    if (plain.starts_with('#')) {
        shape.color = color.ParseColor(plain);
    } else if (source.palette.contains(plain)) {
        shape.color = source.palette.at(plain);
    } else {
        color.Fail("the palette has no " + plain);
    }
}

int ReadCopyCount(const Json& json) {
    const int count = json.As<int>();
    if (count < 1 || count > kMostCopies) json.Fail("must be from 1 to " + std::to_string(kMostCopies));
    return count;
}

/// Makes `count` of each shape; `move` takes the pose of each copy and its number, from 1.
template <class Move>
void Multiply(std::vector<Shape>& shapes, int count, Move move) {
    // The copy is needed because `shapes` grows inside the loop, which can move its elements. It
    // also keeps new copies from being copied again: two shapes with a count of 3 become six.
    const std::vector<Shape> originals = shapes;
    for (int copy = 1; copy < count; ++copy) {
        for (const Shape& original : originals) move(shapes.emplace_back(original).pose, static_cast<float>(copy));
    }
}

/// A shape and its copies.
std::vector<Shape> ReadShapes(const Json& json, const Source& source) {
    Shape shape = ReadPrimitive(json);
    if (const auto color = json.Find("color")) Paint(shape, *color, source);
    json.Read("round", shape.rounding);
    json.Read("taper", shape.taper);
    json.Require(shape.rounding >= 0, "round", "must not be negative");
    json.Require(shape.taper >= 0, "taper", "must not be negative");

    // Each step below multiplies everything the earlier ones made. A repeat of 3, a mirror and a
    // ring of 4 give 3 * 2 * 4 = 24 shapes, so their order matters.
    std::vector shapes{shape};
    if (const auto repeat = json.Find("repeat")) {
        const auto numbers = repeat->As<std::vector<float>>();
        if (numbers.size() != 4) repeat->Fail("must be [count, dx, dy, dz]");
        const Vec3 step(numbers[1], numbers[2], numbers[3]);
        // The count is read a second time as an item of its own, so that it must be a whole number
        // and a complaint names `repeat[0]`.
        Multiply(shapes, ReadCopyCount(repeat->Items()[0]),
                 [&](Pose& pose, float copy) { pose.position += step * copy; });
    }
    if (const auto mirror = json.Find("mirror"); mirror && mirror->As<bool>()) {
        // Every primitive is its own mirror image in x, so the twin needs no negative scale.
        Multiply(shapes, 2, [](Pose& pose, float) {
            // A reflection in x keeps turns about the x axis and reverses those about y and z,
            // hence the signs of the quaternion.
            pose.position.x = -pose.position.x;
            pose.rotation = Quat(pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z);
        });
    }
    if (const auto ring = json.Find("ring")) {
        const int count = ReadCopyCount(*ring);
        Multiply(shapes, count, [&](Pose& pose, float copy) {
            // A count of 4 puts the copies at 90, 180 and 270 degrees. Dividing by the full count
            // keeps the last one off the original.
            pose = Pose{.rotation = Yaw(360 * copy / static_cast<float>(count))} * pose;
        });
    }
    return shapes;
}

void ReadParts(const Json& list, int parent, const Source& source, Model& model) {
    for (const Json& json : list.Items()) {
        Model::Part part{json["name"].As<std::string>(), parent, ReadPlace(json)};
        // `model.parts` holds the parts of all levels read so far, so a name must be unique in the
        // whole model and not just among siblings.
        json.Require(std::ranges::count(model.parts, part.name, &Model::Part::name) == 0, "name",
                     "another part is named " + part.name);
        if (const auto scale = json.Find("scale")) part.rest.scale = ReadSize(*scale);
        if (const auto shapes = json.Find("shapes")) {
            for (const Json& shape : shapes->Items()) {
                std::ranges::copy(ReadShapes(shape, source), std::back_inserter(part.shapes));
            }
        }
        // Taken before the push, this is the index the part is about to get. Pushing it before its
        // children puts parents first: A with child B, followed by C, gives A 0, B 1 with parent
        // 0, and C 2 with parent -1.
        const int index = static_cast<int>(model.parts.size());
        model.parts.push_back(std::move(part));
        if (const auto children = json.Find("parts")) ReadParts(*children, index, source, model);
    }
}

}  // namespace

const Model& LoadModel(const std::string& name) {
    if (const Model* loaded = Records().Find<Model>(name)) return *loaded;

    const Json file = Json::Load(AssetFile(kFolder, name, ".json"));
    const Source source = Merge(file, {name});
    // Checked after the merge, since the parts may come from a base.
    file.Require(source.parts.has_value(), "parts", "is missing");
    Model read;
    ReadParts(*source.parts, -1, source, read);
    AnimatorGraph graph = ReadAnimation(read, source.clips, source.animator);
    // Covers this file but not its bases, where parts that were overridden have not been read and
    // would count as unknown.
    file.RejectUnknownFields();

    Model& model = Records().Create<Model>(name);
    model.parts = std::move(read.parts);
    if (source.animator) model.graph = std::make_shared<const AnimatorGraph>(std::move(graph));
    return model;
}

const Model& LoadModel(const Json& reference) {
    return LoadModel(AssetName(reference, kFolder, ".json"));
}

}  // namespace content
