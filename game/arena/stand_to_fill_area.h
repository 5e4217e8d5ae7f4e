#pragma once

#include "game/arena/fillers.h"
#include "game/arena/interactable.h"
#include "game/characters/character.h"
#include "platform/tween/tween.h"

/// What build, upgrade and helper spots share: a player or opponent who steps on becomes the payer, a widget fills,
/// and the price is taken when it is full, without a second look at the purse.
class StandToFillArea : public platform::Component, public IInteractable {
public:
    void Interact(CharacterBase* /*characterBase*/) override { isFilling = !isFilling; }

protected:
    void WhenCreated() override;
    void AtFirstFrame() override;
    void EachFrame() override { imageFiller->Tick(platform::FrameTime(), isFilling); }
    void WhenTriggerEntered(platform::Collider& other) override;
    /// Any player or opponent who leaves stops the fill, whoever started it.
    void WhenTriggerLeft(platform::Collider& other) override;

    bool CanPay() const;
    void Pay();
    void ShowPrice(platform::Text& label) const { label.text = std::to_string(Price()); }

    IImageFiller* imageFiller = nullptr;
    bool isFilling = false;
    platform::Ref<CharacterBase> currentCharacter;

private:
    virtual int Price() const = 0;
    /// Whether it takes notice of those who step on.
    virtual bool IsOpen() const { return IsInteractable; }
    /// `currentCharacter` has just stepped on.
    virtual void HandleEntry() = 0;
    virtual void HandleFillCompleted() = 0;
};

/// Swells a spot's label from `scale` and back, to answer a purchase.
platform::Tween PunchLabel(platform::SceneObject& label, platform::Vec3 scale);
