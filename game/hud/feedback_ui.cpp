/*
 * Runs one tween sequence in which panel and text fade together: 0.15 s in, 0.5 s held and 0.15 s
 * out.
 */
#include "game/hud/feedback_ui.h"

#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace {
constexpr float kFadeTime = 0.15f;
constexpr float kShownTime = 0.5f;
}  // namespace

void FeedbackUI::OpenPanel() {
    tween::Sequence(*this)
        .Append(tween::Fade(*panel, 1, kFadeTime))
        .Join(tween::Fade(*text, 1, kFadeTime))
        .AppendInterval(kShownTime)
        .Append(tween::Fade(*panel, 0, kFadeTime))
        .Join(tween::Fade(*text, 0, kFadeTime));
}
