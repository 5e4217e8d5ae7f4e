#pragma once

#include "content/json.h"
#include "framework/core/level_set.h"

namespace content {

/// Loads and checks the file in `assets/levels/` that `reference` names, with all that it uses, and registers its
/// scene.
VelmoraGames::SceneLevel& LoadLevel(const Json& reference);

}  // namespace content
