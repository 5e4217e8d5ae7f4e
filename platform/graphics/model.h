#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/records.h"
#include "platform/scene/roster.h"

namespace platform {

struct AnimatorGraph;

/// Each fills a box of its shape's size about the origin. The round ones stand along y.
enum class Primitive {
    Box,
    Sphere,
    Cylinder,
    Cone,   ///< Tip up.
    Wedge,  ///< A ramp that rises toward +z.
    Torus,  ///< Lying flat; the tube is as thick as the shape is high.
};

/// One coloured primitive.
struct Shape {
    Primitive primitive = Primitive::Box;
    Pose pose;           ///< Within its part; the scale is the primitive's full size.
    float rounding = 0;  ///< The radius of a box's or cylinder's edges, in the part's units.
    float taper = 1;     ///< The width of a box's or cylinder's top, as a fraction of its bottom's.
    Color color = kWhite;
    bool isAccent = false;  ///< Multiplies `color` by the material's accent.
    bool glows = false;     ///< Ignores light and shadow.
};

/// A tree of named parts, each a group of shapes that move together.
struct Model final : Record {
    struct Part {
        std::string name;
        int parent = -1;  ///< An earlier part, or -1 for the model's own object.
        Pose rest;
        std::vector<Shape> shapes;
    };

    std::vector<Part> parts;
    std::shared_ptr<const AnimatorGraph> graph;  ///< Null for a model that does not move.
};

/// How a whole model is painted.
struct Material {
    Color accent = kWhite;
    Color wash{0, 0, 0, 0};  ///< Mixed over every shape's colour, by its alpha.
    float dissolve = -1;     ///< "_Dissolve": whole at -1, gone at 1.

    /// Sets the property of that name; there is only "_Dissolve".
    void SetFloat(std::string_view property, float value);
};

/// Draws groups of shapes, each where an object is, while that object is active.
class ModelRenderer final : public Rostered<ModelRenderer> {
public:
    struct Group {
        Ref<SceneObject> object;
        std::shared_ptr<const std::vector<Shape>> shapes;
    };

    std::vector<Group> groups;
    Material material;
    bool castsShadows = true;
};

/// Gives `object` a child for each of the model's parts, a renderer, and an animator if the model has a graph.
ModelRenderer& AddModel(SceneObject& object, const Model& model);

/// Gives `object` a renderer of loose shapes, for what is laid out by code.
ModelRenderer& AddShapes(SceneObject& object, std::vector<Shape> shapes);

}  // namespace platform
