/*
 * Maps progress to an eased value, mostly through GLM, and pins both ends so that rounding in a
 * curve can't leave a tween short of its target.
 */
#include "platform/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace platform {

namespace {

/// Four parabolas, each a quarter as high as the last. GLM's bounce is a different curve.
float OutBounce(float t) {
    // In this scale the arcs are 1, 1, 0.5 and 0.25 wide, which adds up to 2.75.
    const float x = t * 2.75f;
    // The second arc is lowest at x = 1.5 with 1 - 1/4 = 0.75, and is back at 1 for x = 2.
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace platform
