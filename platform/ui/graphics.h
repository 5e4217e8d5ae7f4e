#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

namespace platform {

/// What fills the `UIRect` of its object.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether a press on its rectangle stops here.
    bool takesInput = false;
};

enum class ImageFill {
    None,
    Horizontal,  ///< From the left.
    Radial,      ///< Clockwise from the top.
};

/// A sprite times a colour, or a plain rectangle without a sprite. A sprite with a border is sliced.
class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageFill fill = ImageFill::None;
    bool preserveAspect = false;
    /// Scales a sliced sprite's rim.
    float borderScale = 1;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

private:
    float fillAmount = 1;
};

enum class TextAlign { Left, Center, Right };

/// Text, centred vertically, which wraps at its rectangle's width and shrinks until it fits. It understands the tags
/// <b>, <i> and <color=#RRGGBB>.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
};

}  // namespace platform
