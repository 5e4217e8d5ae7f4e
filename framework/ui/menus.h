#pragma once

#include "framework/ui/buttons.h"
#include "framework/ui/panel.h"

namespace VelmoraGames {

/// A panel that the menu service shows and hides. Menus act on a button's press, not on its click.
class BaseMenu : public BasePanel, public IMenu {
protected:
    BaseMenu() = default;
};

/// Starts the game, on a press or by itself.
class HomeMenu final : public BaseMenu {
public:
    platform::Ref<DefaultButton> backgroundButton;
    platform::Ref<DefaultButton> playButton;
    /// Hiding the menu does not cancel the automatic start; a press does.
    bool autoStartGame = true;
    float autoStartDelay = 0.1f;

    void OnPlayButtonClick();
    void SettingsButtonClicked();

private:
    void AtFirstFrame() override;
    void WhenDisabled() override;

    platform::Routine AutoStart();
    void StartGame();

    platform::RoutineHandle autoStart;
};

/// What shows while the game is played.
class GamePlayMenu final : public BaseMenu {
public:
    std::vector<platform::Ref<platform::SceneObject>> objects;

    void EnableObjects();
};

/// Leads on to the next level.
class GameWonMenu final : public BaseMenu {
public:
    platform::Ref<DefaultButton> priceButton;
    platform::Ref<DefaultButton> noThanksButton;

    float GetGoldToBeEarned() const;

private:
    void Initialize() override;
    void WhenDisabled() override;
};

/// Offers to play the level again, or to revive the player.
class GameFailMenu final : public BaseMenu {
public:
    platform::Ref<DefaultButton> retryButton;
    platform::Ref<DefaultButton> reviveButton;

private:
    void AtFirstFrame() override;
    void WhenDisabled() override;
};

}  // namespace VelmoraGames
