/*
 * Prepares the device when the service is initialized, by choosing a frame rate, setting the tween
 * capacity and keeping the screen awake, and answers whether the network can be reached.
 */
#include "framework/core/application_service.h"

#include "platform/device/device.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr int kTweenCapacity = 1000;
constexpr int kSequenceCapacity = 100;
constexpr int kSmallScreenWidth = 600;
constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

}  // namespace

void ApplicationService::Initialize() {
    SetFrameRate();
    tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
    Device().keepsScreenAwake = true;
}

void ApplicationService::SetFrameRate() {
    DeviceState& device = Device();
    // Both conditions must hold: one processor at 600 wide gives 30 frames, while one processor at
    // 601 or two at 600 give 60.
    const bool isWeak = device.processorCount == 1 && device.screenWidth <= kSmallScreenWidth;
    device.targetFrameRate = isWeak ? kLowFrameRate : kFullFrameRate;
}

bool ApplicationService::HasInternetReachability() {
    return Device().isNetworkReachable();
}

}  // namespace VelmoraGames
