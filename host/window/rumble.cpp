/*
 * Opens the first haptic device that supports simple rumble and plays the game's vibration events
 * on it.
 */
#include "host/window/rumble.h"

namespace host {

using namespace platform;

Rumble::Rumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !device; ++index) {
        device.reset(SDL_HapticOpen(index));
        if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }
    // Listening only with a device in hand lets `Play` use it unchecked.
    if (device) Haptics().OnVibration.Add(this, &Rumble::Play);
}

void Rumble::Play(const Vibration& vibration) {
    if (vibration.amplitude > 0 && vibration.seconds > 0) {
        // SDL takes milliseconds: 0.25 seconds become 250.
        SDL_HapticRumblePlay(device.get(), vibration.amplitude, static_cast<Uint32>(vibration.seconds * 1000));
    } else {
        SDL_HapticRumbleStop(device.get());
    }
}

}  // namespace host
