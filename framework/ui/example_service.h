#pragma once

#include "framework/core/velmora.h"
#include "framework/ui/hand_tutorials.h"

namespace VelmoraGames {

class GameService;
class TutorialService;

/// Shows off the framework, for the controls of a demonstration scene to call. Despite its name it is no service. The A
/// key adds currency.
class ExampleService final : public platform::Component {
public:
    void WinGame();
    void FailGame();

    /// Each makes a new overlay, and only the newest of a kind can be hidden.
    void ShowSlideTutorial();
    void ShowTapAndHoldHandTutorial();
    void ShowTapTutorial();
    void ShowEightSlideTutorial();
    void HideSlideTutorial();
    void HideTapAndHoldHandTutorial();
    void HideTapTutorial();
    void HideEightSlideTutorial();

    void AddCurrencyWhileDefaultFlow(int amount);
    void AddCurrencyWhileCustomFlow(int amount);
    void AddCurrency(int amount);

    void ShowTextFeedBack();
    void ShowEmojiFeedBack();

private:
    void EachFrame() override;

    /// Hides the overlay of that kind that is kept, and makes a new one in its place.
    template <class T>
    T* ReplaceOverlay(platform::Ref<T>& kept);

    CachedService<TutorialService> tutorialService;
    CachedService<GameService> gameService;
    platform::Ref<SlideHandTutorial> slideHandTutorial;
    platform::Ref<TapAndHoldHandTutorial> tapAndHoldHandTutorial;
    platform::Ref<TapHandTutorial> tapHandTutorial;
    platform::Ref<EightSlideHandTutorial> eightSlideHandTutorial;
};

}  // namespace VelmoraGames
