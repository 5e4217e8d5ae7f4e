#pragma once

class CharacterThrowController;

/// A character that can carry blocks.
class IThrower {
public:
    virtual ~IThrower() = default;

    ::CharacterThrowController* CharacterThrowController = nullptr;
    bool CanTakeThrowable = false;
};
