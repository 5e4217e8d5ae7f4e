#include "tools/playtest/thumb.h"

#include "framework/ui/buttons.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "game/characters/movement.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_rect.h"

using namespace platform;

namespace playtest {

namespace {

/// Where the joystick is taken hold of, as a fraction of the screen.
const Vec2 kGrip{0.5f, 0.13f};
/// Just inside the joystick's range, beyond which its knob goes no further.
constexpr float kFullTilt = 0.999f;

}  // namespace

Vec2 ScreenSize() {
    return {Device().screenWidth, Device().screenHeight};
}

void Thumb::Press(Vec2 pixels) {
    Lift();
    finger.position = pixels;
    Input().PressFinger(finger);
    isDown = true;
}

void Thumb::Drag(Vec2 pixels) {
    finger.position = pixels;
    if (isDown) Input().MoveFinger(finger);
}

void Thumb::Lift() {
    if (std::exchange(isDown, false)) Input().ReleaseFinger(finger);
}

void Thumb::Steer(Vec3 direction) {
    const Joystick* joystick = CurrentPlayer()->GetCharacterMovement()->joystick;
    const Vec2 grip = kGrip * ScreenSize();
    if (joystick == nullptr) return;
    // A finger that is down on a joystick at rest, away from where it took hold, has lost its hold.
    if (!isDown || (joystick->Direction() == Vec2(0) && finger.position != grip)) {
        if (Input().PressTargetAt(grip) != nullptr) return;
        Press(grip);
    }
    const Vec2 tilt = Vec2(direction.x, direction.z) * kFullTilt / std::max(1.0f, glm::length(Flat(direction)));
    Drag(grip + tilt * joystick->range * PixelsPerUIUnit());
}

void Thumb::Hold() {
    Drag(kGrip * ScreenSize());
}

bool Thumb::Tap(const VelmoraGames::BaseButton* button) {
    if (button == nullptr || !button->IsRunning() || !button->IsInteractable()) return false;
    const Vec3 middle(button->GetComponent<UIRect>()->PointAt(Vec2(0.5f)), 0);
    const Vec2 pixels = UIToScreen(button->Object().WorldPose().Apply(middle));
    if (Input().PressTargetAt(pixels) != &button->Object()) return false;
    Press(pixels);
    Lift();
    return true;
}

}  // namespace playtest
