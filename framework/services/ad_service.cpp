/*
 * Decides when an interstitial is due, by a time rule and a turn rule that are set through the
 * remote parameters, and gets the game going again after an advert. CheckInterstitial counts its
 * calls; the end of an interstitial zeroes that count and moves the earliest next time forward, so
 * both rules start afresh.
 */
#include "framework/services/ad_service.h"

#include "framework/services/remote_data_service.h"
#include "framework/services/text.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"

using namespace platform;

namespace VelmoraGames {

namespace {

/// Sets the scale that is wanted, not the one that runs, so that whatever else holds the time outlasts an advert.
void ResumeGame() {
    SetWantedTimeScale(1);
    Device().isAudioPaused = false;
}

}  // namespace

bool AdService::CheckInterstitial() {
    ++interstitialFrequency;
    const int interval = RemoteDataService::INTERSTITIAL_AD_FREQUENCY_INTERVAL();
    const bool isTime = Now() >= interstitialTime;
    // With an interval of 3, the 3rd, 6th and 9th calls are turns. Zero or less makes every call a
    // turn, and keeps the remainder from dividing by zero.
    const bool isTurn = interval <= 0 || interstitialFrequency % interval == 0;

    const std::string dependency = ToLower(Trim(RemoteDataService::INTERSTITIAL_AD_INTERVAL_DEPENDENCY()));
    if (dependency == "or") return isTime || isTurn;
    // A word other than "or" and "and" refuses the advert.
    return dependency == "and" && isTime && isTurn;
}

bool AdService::CheckFirstSession() {
    // The count starts at 1, so a threshold of 1 passes at the first call; with 3, two calls
    // return false and the third passes.
    if (firstIntCount >= RemoteDataService::SHOW_FIRST_INT_AT_PLACEMENT()) return true;
    ++firstIntCount;
    return false;
}

void AdService::InterstitialTimeReset() {
    interstitialTime = Now() + RemoteDataService::INTERSTITIAL_AD_TIME_INTERVAL();
}

void AdService::ShowInterstitial(const std::string& /*placementName*/, const Action& closeAction,
                                 const Action& /*failedAction*/) {
    // Closing at once lets the caller carry on; neither the count nor the time is reset on this
    // path.
    if (closeAction) closeAction();
}

Routine AdService::WaitBeforeShowBannerOnStart() {
    co_await EndOfFrame();
}

std::string AdService::PlacementNameFormatter(const std::string& placementName) {
    std::string name = ToLower(placementName);
    std::ranges::replace(name, ' ', '_');
    return name;
}

// The action comes as a copy, so it may overwrite the stored actions while it runs without
// destroying itself.
void AdService::EndInterstitial(Action action) {
    InterstitialTimeReset();
    interstitialFrequency = 0;
    if (action) action();
    interstitialActions = {};
    ResumeGame();
}

void AdService::EndRewarded(Action action) {
    if (action) action();
    rewardedActions = {};
    ResumeGame();
}

}  // namespace VelmoraGames
