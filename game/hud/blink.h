#pragma once

#include "platform/ui/ui_tweens.h"

/// Swings an alert's colour to `color` and back until it is stopped.
inline void StartBlinking(platform::Image& alert, platform::Color color) {
    constexpr float kHalfPeriod = 0.5f;
    platform::tween::Tint(alert, color, kHalfPeriod).SetLoops(platform::kLoopForever, platform::LoopType::Yoyo);
}

inline void StopBlinking(platform::Image& alert) {
    platform::tween::Stop(alert);
    alert.color = platform::kWhite;
}
