#pragma once

#include "framework/core/game_event.h"
#include "platform/ui/graphics.h"

/// What a countdown shows: the seconds, rounded to a whole number, and never "-0".
std::string CountdownText(double seconds);

/// The countdown in which everyone chooses a room. At zero it hides its clock, raises its event and leaves the rest to
/// the listeners.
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

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    void SetStarted(bool started);
    void HandleOnEnteredRoom();

    bool isStarted = false;
    bool isCountdownCompleted = false;
};
