#pragma once

#include <functional>

#include "framework/core/game_event.h"
#include "platform/ui/graphics.h"

/// What a countdown shows: the seconds, rounded to a whole number, and never "-0".
std::string CountdownText(double seconds);

/// The countdown in which everyone chooses a room. At zero it hides its clock, raises its event and leaves the rest to
/// the listeners. It shows three seconds into the level, or once `isHeldBack` lets it if that is later, and stands
/// still while `isHeldBack` holds.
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
    /// While it holds, something such as the level's banner covers the screen, and the player cannot yet choose.
    std::function<bool()> isHeldBack;

    void HandleCountdownComplete();

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    void SetStarted(bool started);
    void HandleOnEnteredRoom();

    bool isDue = false;  ///< Its three seconds have passed, and it has not been shown yet.
    bool isStarted = false;
    bool isCountdownCompleted = false;
};
