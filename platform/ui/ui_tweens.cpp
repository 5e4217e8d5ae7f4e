/*
 * Builds tweens that write to UI components. Each hands a function to Custom that, when called,
 * reads the starting value and returns the function that applies a progress t. Targets are
 * captured by reference, so they must outlive the calls.
 */
#include "platform/ui/ui_tweens.h"

#include <cmath>

namespace platform::tween {

namespace {

std::string WithThousandsSeparators(long long number) {
    std::string digits = std::to_string(std::abs(number));
    // Commas go in from the right, so that earlier places stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Three digits or fewer give a place of 0 or less and get none.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(digits.begin() + place, ',');
    return number < 0 ? '-' + digits : digits;
}

/// Changes `field`, a member of `target`, in a straight line.
template <class T>
Tween Straight(const Component& target, T& field, T to, float seconds) {
    return Custom(target, seconds,
                  [&field, to] { return [&field, from = field, to](float t) { field = glm::mix(from, to, t); }; });
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Straight(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(OpacityGroup& group, float alpha, float seconds) {
    return Straight(group, group.alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return Straight(graphic, graphic.color, to, seconds);
}

Tween AnchorMove(UIRect& rect, Vec2 to, float seconds) {
    return Custom(rect, seconds, [&rect, to] {
        // The setter is used, not a bare field, because it also moves the object.
        return
            [&rect, from = rect.AnchoredPosition(), to](float t) { rect.SetAnchoredPosition(glm::mix(from, to, t)); };
    });
}

Tween Count(Text& text, int from, int to, float seconds) {
    return Custom(text, seconds, [=, &text] {
        return [=, &text](float t) { text.text = WithThousandsSeparators(std::llround(std::lerp(from, to, t))); };
    });
}

}  // namespace platform::tween
