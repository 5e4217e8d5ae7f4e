#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace VelmoraGames {

class HeaderTextTutorial;
class HeaderTextTutorialPosition;
class ILevelHandler;
class IMiniGameHandler;
enum class GameState;

/// On a level's UI root: shows the header texts of the level and its mini-games, and fades the UI out at the game's
/// end.
class LevelCanvasHandler : public platform::Component {
public:
    void Initialize(ILevelHandler& levelHandler);

    /// An empty text shows nothing.
    virtual void TryShowHeaderText(const std::string& headerText);
    virtual void TryHideHeaderText();
    /// Raised with each header text that it shows, as it starts to appear.
    platform::Event<HeaderTextTutorial&> OnHeaderTextShown;

    void Appear();
    void Disappear();
    /// Switches the canvas and its input.
    void SetCanvasState(bool isEnabled);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnGameStateChanged(GameState gameState);
    void OnLevelStart(int levelNumber, ILevelHandler& levelHandler);
    void OnMiniGameStart(int miniGameIndex, IMiniGameHandler& miniGameHandler);

    platform::Ref<HeaderTextTutorial> headerTextTutorial;
    platform::Ref<HeaderTextTutorialPosition> headerTextTutorialPosition;
};

}  // namespace VelmoraGames
