#pragma once

#include "content/json.h"
#include "platform/graphics/model.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"

/// Small pieces from which the game's templates and scenes are put together.
namespace content {

/// The layers beside `kEnemyLayer`, which holds the wave enemies and the boss.
namespace layers {
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kObstacle = "Obstacle";
inline constexpr std::string_view kContestant = "Contestant";  ///< The player and the opponents.
inline constexpr std::string_view kHelper = "Helper";
inline constexpr std::string_view kBlock = "Block";
}  // namespace layers

/// How far the body of the player or an opponent reaches from its middle.
inline constexpr float kContestantRadius = 0.5f;

/// The template that `build` makes of `record`. It is built once here, so that what it lacks stops the start.
template <class T, class Record>
platform::Template<T> TemplateOf(std::string name, const Record& record,
                                 T& (*build)(platform::SceneObject&, const Record&)) {
    platform::Template<T> source(std::move(name),
                                 [&record, build](platform::SceneObject& root) -> T& { return build(root, record); });
    source.Sample();
    return source;
}

/// A point on the floor, which files give as [x, z].
platform::Vec3 ReadFloorPoint(const Json& json);
std::vector<platform::Vec3> ReadFloorPoints(const Json& list, std::size_t atLeast);

/// The model that `reference` names, which must have an animator and those parts.
const platform::Model& LoadAnimatedModel(const Json& reference, std::initializer_list<std::string_view> parts = {});
/// The model that `reference` names, which must have those parts.
const platform::Model& LoadModelWithParts(const Json& reference, std::initializer_list<std::string_view> parts);

/// A new child that shows the model.
platform::SceneObject& AddModelChild(platform::SceneObject& parent, const platform::Model& model,
                                     platform::Vec3 localPosition = platform::Vec3(0));

/// Gives every model on and below `object` that accent colour.
void Paint(platform::SceneObject& object, platform::Color accent);
/// The accent colour of the first model on or below `object`.
platform::Color AccentOf(const platform::SceneObject& object);

/// A box-shaped trigger on `object` itself that looks for one layer.
platform::Collider& AddTrigger(platform::SceneObject& object, platform::Vec3 center, platform::Vec3 size,
                               std::string_view detectedLayer);
/// A new child with a box that the navigation surface is baked from.
platform::Collider& AddSolid(platform::SceneObject& parent, platform::Vec3 center, platform::Vec3 size,
                             std::string_view layer = layers::kObstacle);

/// A new child with a world canvas that lies on the floor, read from -z. It is `size` world units large, and 100 of
/// its own units span one of the world's.
platform::SceneObject& AddFloorCanvas(platform::SceneObject& parent, platform::Vec3 localPosition, platform::Vec2 size,
                                      int sortingOrder);

}  // namespace content
