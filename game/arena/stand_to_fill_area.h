#pragma once

#include <vector>

#include "game/arena/fillers.h"
#include "game/arena/interactable.h"
#include "game/characters/character.h"
#include "platform/tween/tween.h"

/// What build, upgrade and helper spots share: a player or opponent who steps on becomes the payer, a widget fills,
/// and the price is taken when it is full, without a second look at the purse.
///
/// Nobody is sold anything unasked. One who stands on the spot and could not start the fill when stepping on starts it
/// as soon as it can, as if it had just stepped on; so does one who stepped on while the spot slept, once it wakes. One
/// who was there when the spot appeared, or when it sold something, is sold nothing until it steps off and on. A new
/// spot may grow under someone, which reads as stepping on, so whoever comes on while it is new counts as having been
/// there.
///
/// The one who started a fill pays for it, and while it runs the others on the spot wait for their turn. A payer who
/// dies or leaves play is gone from the spot, as if it had stepped off. A payer that the crowd pushes off the trigger
/// while its body still touches the drawn spot keeps its fill running; coming back on, it has stepped on again only if
/// no fill of its own was running.
class StandToFillArea : public platform::Component, public IInteractable {
public:
    /// Seconds from when it is switched on in which it sells nothing, so that a new building's spot does not sell to
    /// its builder before its price has been seen.
    float sleepAtStart = 0;
    /// How far from its middle, along either floor axis, one whose middle has left the trigger still counts as on
    /// the spot; 0 counts it off at once.
    float holdReach = 0;

    void Interact(CharacterBase* /*characterBase*/) override { isFilling = !isFilling; }

protected:
    void WhenCreated() override;
    void AtFirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override { standing.clear(); }
    void EachFrame() override;
    void WhenTriggerEntered(platform::Collider& other) override;
    void WhenTriggerLeft(platform::Collider& other) override;

    bool CanPay() const { return CanPay(*currentCharacter); }
    bool CanPay(const CharacterBase& character) const;
    void Pay();
    void ShowPrice(platform::Text& label) const { label.text = std::to_string(Price()); }
    /// Whether it sells now; it sleeps for a while after it is switched on, and after each `Sleep`.
    virtual bool IsAwake() const;
    /// Sells nothing for `seconds`, and nothing to those on it now until they step off and on.
    void Sleep(float seconds);

    IImageFiller* imageFiller = nullptr;
    bool isFilling = false;
    platform::Ref<CharacterBase> currentCharacter;

private:
    /// Someone on the spot, and whether its stepping on is still to take effect.
    struct Standing {
        enum class Stepped { Waiting, Done, Stale };

        platform::Ref<CharacterBase> character;
        Stepped stepped = Stepped::Done;
        /// Off the trigger, but still within `holdReach`.
        bool isPushedOff = false;
    };

    virtual int Price() const = 0;
    /// Whether it takes notice of those who step on.
    virtual bool IsOpen() const { return IsInteractable; }
    /// Whether `character` stepping on now would start the fill.
    virtual bool CanStart(const CharacterBase& character) const { return CanPay(character); }
    /// `currentCharacter` has just stepped on.
    virtual void HandleEntry() = 0;
    /// A player or opponent has stepped off. By default that stops the fill, whoever started it.
    virtual void HandleExit() { isFilling = false; }
    virtual void HandleFillCompleted() = 0;

    void TakeEntry(Standing& one);
    /// `one` has stepped off, or is gone.
    void Leave(std::vector<Standing>::iterator one);
    bool IsWithinHold(const CharacterBase& character) const;
    /// Lets go of those who are dead or out of play, or were pushed too far off; a payer among them stops its fill.
    void DropThoseGone();
    /// Lets those who could not start the fill when they stepped on start it now, if they can.
    void RetryWaiting();

    std::vector<Standing> standing;
    double wakeTime = 0;
    double newUntil = 0;
};

/// Swells a spot's label from `scale` and back, to answer a purchase.
platform::Tween PunchLabel(platform::SceneObject& label, platform::Vec3 scale);
