#pragma once

#include "host/sdl.h"
#include "platform/device/haptics.h"

namespace host {

/// Plays the game's vibrations on the first device that can rumble, if there is one.
class Rumble final : public platform::Tracked {
public:
    Rumble();

private:
    void Play(const platform::Vibration& vibration);

    SdlOwner<SDL_Haptic, SDL_HapticClose> device;
};

}  // namespace host
