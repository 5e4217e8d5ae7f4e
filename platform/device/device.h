#pragma once

#include <functional>
#include <string>

#include "platform/scene/event.h"

namespace platform {

/// Whether any network interface other than the loopback is connected and has an address. Nothing is sent.
bool HasNetworkConnection();

/// What the host tells the game about the device, and what the game asks of it. The defaults suit a headless run.
struct DeviceState {
    // Set by the host.
    std::string applicationIdentifier = "com.velmoragames.arena";
    std::string productName = "Velmora Arena";
    std::string version = "0.0.0";
    int processorCount = 2;
    int screenWidth = 540;
    int screenHeight = 960;
    /// Asks the system each time; a test puts its own answer here.
    std::function<bool()> isNetworkReachable = HasNetworkConnection;
    /// Raised with false when the window is minimised, and with true when it is back.
    Event<bool> OnVisibilityChanged;

    // Set by the game.
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    float audioVolume = 1;
    bool isAudioPaused = false;
};

DeviceState& Device();

}  // namespace platform
