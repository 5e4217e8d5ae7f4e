#pragma once

#include <vector>

#include "framework/core/game_event.h"
#include "platform/ui/graphics.h"

/// What a countdown shows: the seconds, rounded to a whole number, and never "-0".
std::string CountdownText(double seconds);

/// The countdown in which everyone chooses a room. At zero it hides its clock, raises its event and leaves the rest to
/// the listeners. It shows three seconds into the level, or once the banners that it was told of have gone if that is
/// later, and stands still while any of them is up.
class CountdownHandler final : public platform::Component {
public:
    GameEvent* countdownCompleteEvent = nullptr;
    float countDownTime = 0;  ///< Counted down in place.
    platform::Text* countdownText = nullptr;
    platform::Image* radialFillImage = nullptr;
    platform::Image* chooseARoomPanel = nullptr;
    platform::Text* chooseARoomText = nullptr;
    platform::Image* capturedPanel = nullptr;
    platform::Text* capturedText = nullptr;
    void HandleCountdownComplete();
    /// Something such as the level's banner covers the screen, and the player cannot choose while its object is there
    /// and active.
    void HoldBackWhileUp(platform::SceneObject& banner);

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    void SetStarted(bool started);
    void HandleOnEnteredRoom();
    bool IsHeldBack();

    bool isDue = false;  ///< Its three seconds have passed, and it has not been shown yet.
    bool isStarted = false;
    bool isCountdownCompleted = false;
    std::vector<platform::Ref<platform::SceneObject>> banners;  ///< That may still be up.
};
