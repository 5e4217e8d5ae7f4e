#pragma once

class CharacterBase;

/// Something that a character uses by touching it.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    bool IsInteractable = false;

    virtual void Interact(CharacterBase* characterBase) = 0;
};
