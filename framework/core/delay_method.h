#pragma once

#include <functional>

#include "platform/scene/component.h"

/// Runs an action later, unless the host's object is deactivated or destroyed first. An empty action is skipped.
namespace DelayMethod {

/// `delay` is in game seconds.
void DelayConstTime(platform::Component& host, std::function<void()> action, float delay);
void DelayOneFrame(platform::Component& host, std::function<void()> action);
/// For 0 frames or fewer the action runs inside this call.
void DelayNumberedFrame(platform::Component& host, std::function<void()> action, int frameCount);

}  // namespace DelayMethod
