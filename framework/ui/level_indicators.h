#pragma once

#include <string>

#include "framework/ui/panel.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"

namespace VelmoraGames {

class ILevelHandler;
class IMiniGameHandler;

/// Labels the level with its number, counted from 1.
class LevelIndicatorHandler final : public platform::Component {
public:
    platform::Ref<platform::Text> levelText;
    std::string title = "LEVEL";

private:
    void AtFirstFrame() override;
};

enum class StepState { InComplete, Playing, Complete };

/// One dot of the step panel.
class StepItemImage : public platform::Component {
public:
    platform::Ref<platform::Image> colorImage;
    platform::Color InCompleteColor{0};
    platform::Color CurrentColor{0};
    platform::Color CompleteColor{0};
    StepState CurrentState = StepState::InComplete;

    /// Glides to the state's colour; the dot that is being played also gives a punch.
    virtual void SetState(StepState stepState);
    virtual void SetColor(platform::Color color, float duration);
    virtual void SetColor(platform::Color color);
};

/// The connector between two dots.
class StepLineImage final : public platform::Component {};

/// A row of dots, one for each mini-game of the current level. Show it once the level's handler has registered.
class StepPanel final : public BasePanel {
public:
    platform::Template<StepItemImage> stepItemImageTemplate;
    platform::Template<StepLineImage> stepLineImageTemplate;

    void CreateStepImages(int stepCount);
    void SetStepImages(int currentStepIndex);

private:
    void Initialize() override;
    void PreAppear() override;
    void WhenDisabled() override;

    void OnMiniGameStarted(int miniGameIndex, IMiniGameHandler& miniGameHandler);
    void OnLevelComplete();

    std::vector<platform::Ref<StepItemImage>> stepItemImages;
    platform::Ref<ILevelHandler> levelHandler;
};

}  // namespace VelmoraGames
