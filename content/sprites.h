#pragma once

#include <string>

#include "content/json.h"
#include "platform/graphics/sprite.h"

namespace content {

/// The picture in `sprites/<name>.svg`, read and checked at first use; never null. Its size is the root element's
/// `width` and `height`. The root may also give `data-pivot="x y"`, counted from the top left (the centre when left
/// out), and `data-border="n"`, which makes the sprite a sliced one.
const platform::Sprite* LoadSprite(const std::string& name);

/// The sprite that a field of another file names.
const platform::Sprite* LoadSprite(const Json& reference);

}  // namespace content
