#pragma once

#include "platform/graphics/particles.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

/// The small answers that the game gives to events: pooled effects, and things that pop into view.

using ParticleTemplate = platform::Template<platform::ParticleSystem>;

/// Plays an effect from the pool and returns it after `seconds`. An empty template plays nothing.
void PlayEffect(const ParticleTemplate& effect, platform::Vec3 position, float seconds);

/// Plays an effect from the pool at a uniform scale, and leaves it out. An empty template plays nothing.
void PlayScaledEffect(const ParticleTemplate& effect, platform::Vec3 position, float scale);

/// Shows `object` and grows it from nothing to its present scale, overshooting a little.
void PopIn(platform::SceneObject& object);

/// Shows `object` and grows it from nothing to its present scale, with a bounce.
platform::Tween BounceIn(platform::SceneObject& object);
