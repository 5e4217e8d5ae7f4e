#pragma once

#include "game/hud/tutorial_manager.h"

class BuildableObjectBase;
class CharacterBase;
class ThrowableObject;

/// Points at the player's reserved room, and ends when the player claims any.
class ChooseRoomTutorial final : public TutorialBase {
public:
    void StartTutorial() override;
    void CompleteTutorial() override;

private:
    void HandleOnEnteredEmptyRoom(CharacterBase& character);
};

/// Points at a block, and ends when that one is picked up. Should it break first, another takes its place.
class GetThrowableTutorial final : public TutorialBase {
public:
    void StartTutorial() override;
    void CompleteTutorial() override;

private:
    void PointAtBlock();
    void HandleOnBlockBroken();
    void ForgetBlock();

    platform::Ref<ThrowableObject> markedBlock;
};

/// Points at the door, and throws for the player once it is near enough.
class ThrowTutorial final : public TutorialBase {
public:
    void StartTutorial() override;
    void CompleteTutorial() override;

private:
    void EachFrame() override;

    bool isActiveTutorial = false;
};

/// Points at the first build spot while the player can afford it, and ends when it is built.
class BuildTutorial final : public TutorialBase {
public:
    void StartTutorial() override;
    void CompleteTutorial() override;

private:
    void EachFrame() override;

    platform::Ref<BuildableObjectBase> buildableObject;  ///< Set while the step runs.
};
