#pragma once

#include "platform/ui/controls.h"

namespace VelmoraGames {
class BaseButton;
}

namespace playtest {

/// One finger on the screen, and the only way in which a script acts on the game.
class Thumb {
public:
    explicit Thumb(int id = 0) : finger{.id = id} {}

    bool IsDown() const { return isDown; }
    /// Lifts the finger first, if it is down.
    void Press(platform::Vec2 pixels);
    void Drag(platform::Vec2 pixels);
    void Lift();
    /// Keeps a finger that is down on the joystick, at rest where it took hold, so that the player stands.
    void Hold();

    /// Holds the joystick toward a direction on the ground, whose length, up to 1, is the tilt. Does nothing while
    /// something covers the joystick.
    void Steer(platform::Vec3 direction);
    /// Taps the button if a finger could use it now, and says whether it did.
    bool Tap(const VelmoraGames::BaseButton* button);

private:
    platform::Finger finger;
    bool isDown = false;
};

/// In pixels.
platform::Vec2 ScreenSize();

}  // namespace playtest
