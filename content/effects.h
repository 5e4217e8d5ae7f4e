#pragma once

#include <string>

#include "platform/graphics/particles.h"
#include "platform/scene/template.h"

namespace content {

/// Gives `object` a system for the effect in `assets/effects/<name>.json`, which is read and checked at first use. It
/// waits for `Play`. See docs/effects.md.
platform::ParticleSystem& AddEffect(platform::SceneObject& object, const std::string& name);

/// An object with just that effect. It is the same template each time, so all its users share one pool.
platform::Template<platform::ParticleSystem> EffectTemplate(const std::string& name);

}  // namespace content
