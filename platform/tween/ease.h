#pragma once

namespace platform {

enum class Ease { Linear, OutQuad, OutSine, InOutSine, OutExpo, InBack, OutBack, OutBounce };

/// The eased value of `t`: exactly 0 at 0 and 1 at 1, and for the Back eases beyond them in between.
float Evaluate(Ease ease, float t);

}  // namespace platform
