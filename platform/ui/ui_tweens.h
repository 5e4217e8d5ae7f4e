#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"

/// Tweens of UI components. The target of each is the component, not its object.
namespace platform::tween {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(OpacityGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween AnchorMove(UIRect& rect, Vec2 to, float seconds);
/// Writes a whole number that runs from `from` to `to`, with thousands separators.
Tween Count(Text& text, int from, int to, float seconds);

}  // namespace platform::tween
