#pragma once

#include <functional>
#include <string>

#include "framework/core/base_service.h"

namespace VelmoraGames {

/// Paces full-screen adverts and holds the entry points of an advert network. None is connected, so nothing is shown.
class AdService final : public BaseService<AdService> {
public:
    using Action = std::function<void()>;

    /// Counts an opportunity, and says whether an interstitial may be shown at it.
    bool CheckInterstitial();
    /// Counts an opportunity, and says whether enough have passed for the first interstitial.
    bool CheckFirstSession();
    void InterstitialTimeReset();

    void ShowInterstitial(const std::string& placementName, const Action& closeAction, const Action& failedAction);
    void ShowRewarded(const std::string& /*placementName*/, const Action& /*finishedAction*/,
                      const Action& /*skippedAction*/, const Action& /*failedAction*/) {}
    void ShowBanner() {}
    void HideBanner() {}
    void SetEvents() {}
    void EditorRewardedCallback(const Action& /*finished*/, const Action& /*skipped*/, const Action& /*failed*/) {}
    static platform::Routine WaitBeforeShowBannerOnStart();
    /// "Level End" gives "level_end".
    static std::string PlacementNameFormatter(const std::string& placementName);

    // A network reports the end of an advert through these. Each runs the matching action, and sets the game's sound
    // and its wanted time scale going again, which a network stops while it shows an advert.
    void OnInterstitialClose() { EndInterstitial(interstitialActions.close); }
    void OnInterstitialFail() { EndInterstitial(interstitialActions.failed); }
    void OnVideoSuccess() { EndRewarded(rewardedActions.finished); }
    void OnVideoFail() { EndRewarded(rewardedActions.failed); }
    void OnVideoCancel() { EndRewarded(rewardedActions.skipped); }

    /// A network fills these for the advert that it is showing.
    struct {
        Action close, failed;
    } interstitialActions;
    struct {
        Action finished, skipped, failed;
    } rewardedActions;

private:
    void EndInterstitial(Action action);
    void EndRewarded(Action action);

    double interstitialTime = 0;    ///< The game time from which the time rule passes.
    int interstitialFrequency = 0;  ///< Opportunities since the last interstitial.
    int firstIntCount = 1;
};

}  // namespace VelmoraGames
