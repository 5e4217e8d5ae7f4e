/*
 * Runs the clock for choosing a room. A delay sets isDue, EachFrame turns that into a visible
 * clock and then subtracts frame time until zero, when the completion event is raised. Banners
 * suspend both steps. The player's entry into a room starts a separate fade to the captured notice
 * and leaves the clock alone.
 */
#include "game/arena/countdown_handler.h"

#include <cmath>
#include <utility>

#include "framework/core/delay_method.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace {
constexpr float kStartDelay = 3;
constexpr float kFadeTime = 0.15f;
constexpr float kCapturedNoticeTime = 1;
}  // namespace

std::string CountdownText(double seconds) {
    // lround yields an integer and rounds halves away from zero, so 2.5 gives "3", and -0.3 gives
    // "0" without a sign.
    return std::to_string(std::lround(seconds));
}

void CountdownHandler::AtFirstFrame() {
    capturedPanel->Object().SetActive(false);
    SetStarted(false);
    DelayMethod::DelayConstTime(
        *this, [this] { isDue = true; }, kStartDelay);
    radialFillImage->SetFillAmount(0);
    CurrentPlayer()->OnEnteredRoom.Add(this, &CountdownHandler::HandleOnEnteredRoom);
}

void CountdownHandler::SetStarted(bool started) {
    countdownText->Object().SetActive(started);
    radialFillImage->Object().SetActive(started);
    chooseARoomPanel->Object().SetActive(started);
    isStarted = started;
}

void CountdownHandler::EachFrame() {
    // Banners are tested before isDue is taken, so a delay that ends under a banner stays pending
    // until the banner has gone.
    if (isCountdownCompleted || IsHeldBack()) return;
    if (std::exchange(isDue, false)) SetStarted(true);
    if (!isStarted) return;
    countDownTime -= FrameTime();
    countdownText->text = CountdownText(countDownTime);
    if (countDownTime <= 0) {
        isStarted = false;
        countdownText->Object().SetActive(false);
        radialFillImage->Object().SetActive(false);
        HandleCountdownComplete();
    }
}

void CountdownHandler::HandleCountdownComplete() {
    isCountdownCompleted = true;
    countdownCompleteEvent->Raise();
}

void CountdownHandler::HoldBackWhileUp(SceneObject& banner) {
    banners.emplace_back(banner);
}

bool CountdownHandler::IsHeldBack() {
    // A banner that has gone or is inactive is dropped from the list, so one that is shown again
    // must be passed to HoldBackWhileUp anew.
    std::erase_if(banners, [](const Ref<SceneObject>& banner) { return !banner || !banner->IsActive(); });
    return !banners.empty();
}

void CountdownHandler::HandleOnEnteredRoom() {
    const auto showCaptured = [this] { capturedPanel->Object().SetActive(true); };
    const auto hideCapturedSoon = [this] {
        DelayMethod::DelayConstTime(
            *this, [this] { capturedPanel->Object().SetActive(false); }, kCapturedNoticeTime);
    };
    tween::Sequence(*this)
        .Append(tween::Fade(*chooseARoomPanel, 0, kFadeTime))
        .Append(tween::Fade(*capturedPanel, 1, kFadeTime).OnStart(this, showCaptured))
        .Join(tween::Fade(*chooseARoomText, 0, kFadeTime))
        .Join(tween::Fade(*capturedText, 1, kFadeTime).OnComplete(this, hideCapturedSoon));
}
