#pragma once

#include "content/json.h"
#include "framework/core/level_set.h"

namespace content {

/// The level of the demonstration that `reference` names: a level canvas, and a handler for each of its mini-games.
VelmoraGames::TemplateLevel& LoadDemoLevel(const Json& reference);

}  // namespace content
