#pragma once

#include "platform/scene/component.h"

/// One step of the first-play tutorial. When it is done it has the manager start the next.
class TutorialBase : public platform::Component {
public:
    virtual void StartTutorial() = 0;
    virtual void CompleteTutorial() = 0;
};

/// Leads a new player through its steps, once in an installation. One left unfinished starts again with the next level.
class TutorialManager final : public platform::Component {
public:
    static constexpr const char* tutorialCompleteKey = "CompleteTutorialKey";

    std::vector<TutorialBase*> tutorials;
    int tutorialIndex = 0;
    TutorialBase* CurrentTutorial = nullptr;

    /// Null in a scene without one.
    static TutorialManager* Instance();
    static bool HasCompletedTutorial();
    static void SetHasCompletedTutorial(bool isCompleted);

    /// The steps at these two places in the list throw for the player.
    bool IsThrowTutorial() const { return tutorialIndex == 2 || tutorialIndex == 4; }
    void StartNextTutorial();
    /// Completes the running step and starts this one, without moving the index itself.
    void SetCurrentTutorial(TutorialBase& step);

private:
    void WhenCreated() override;
    void AtFirstFrame() override;
    void Start(TutorialBase& step);
};
