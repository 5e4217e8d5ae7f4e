#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/json.h"
#include "platform/animation/animator_graph.h"
#include "platform/graphics/model.h"

namespace content {

/// Reads a model's clips, by name, and its animator, checking them against its parts.
platform::AnimatorGraph ReadAnimation(const platform::Model& model, const std::map<std::string, Json>& clips,
                                      const std::optional<Json>& animator);

}  // namespace content
