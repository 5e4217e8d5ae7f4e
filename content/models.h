#pragma once

#include <string>

#include "content/json.h"
#include "platform/graphics/model.h"

namespace content {

/// The model in `assets/models/<name>.json`, read and checked at first use. See docs/models.md.
const platform::Model& LoadModel(const std::string& name);

/// The model that a field of another file names.
const platform::Model& LoadModel(const Json& reference);

}  // namespace content
