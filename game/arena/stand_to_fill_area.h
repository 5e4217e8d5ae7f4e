#pragma once

#include <vector>

#include "game/arena/fillers.h"
#include "game/arena/interactable.h"
#include "game/characters/character.h"
#include "platform/tween/tween.h"

/// What build, upgrade and helper spots share: a player or opponent who steps on becomes the payer, a widget fills,
/// and the price is taken when it is full, without a second look at the purse.
///
/// One is on the spot from when its middle comes onto the drawn pad until its body no longer touches the drawn pad, or
/// it leaves play: a crowd that presses it about on the pad does not take it off, and the player's body, which lies
/// where it falls, stays on it as served. Each stepping on is served
/// once, in the order of stepping on, as soon as the spot sells, nobody else's fill runs and the one who stepped on
/// can start it. So nobody is sold anything unasked: who stays on after its sale, or came on while the spot was new
/// (a new spot may grow under someone, which reads as stepping on), is sold nothing more until it steps off and on.
///
/// The one who started a fill pays for it. A fill for someone else starts from empty; one's own drained fill goes on
/// where it was.
class StandToFillArea : public platform::Component, public IInteractable {
public:
    /// Why the spot sells nothing to one who stands on it.
    enum class Refusal { None, StepOffAndOn, CannotPay, HandsFull, Wait };

    /// Seconds from when it is switched on in which it sells nothing, so that a new building's spot does not sell to
    /// its builder before its price has been seen.
    float sleepAtStart = 0;
    /// How far from its middle, along either floor axis, the middle of one whose body still touches the drawn pad may
    /// be; beyond the trigger, it keeps one who is on the spot there.
    float holdReach = 0;

    void Interact(CharacterBase* /*characterBase*/) override { fill = IsFilling() ? Fill::Open : Fill::Running; }
    /// None for one who is not on the spot, and for the one whose fill runs.
    Refusal RefusalTo(const CharacterBase& character) const;

protected:
    /// What the spot does. While it rests, it sells nothing until it is awake.
    enum class Fill { Open, Running, Resting };

    void WhenCreated() override;
    void AtFirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override { standing.clear(); }
    void EachFrame() override;
    void WhenTriggerEntered(platform::Collider& other) override;
    void WhenTriggerLeft(platform::Collider& other) override;

    bool IsFilling() const { return fill == Fill::Running; }
    bool CanPay() const { return CanPay(*currentCharacter); }
    bool CanPay(const CharacterBase& character) const;
    void Pay();
    void ShowPrice(platform::Text& label) const { label.text = std::to_string(Price()); }
    /// Fills for `payer`.
    void Start(CharacterBase& payer);
    /// Lets the fill drain.
    void Stop() { fill = Fill::Open; }
    /// Sells nothing for `seconds`, and then until it is awake.
    void Rest(float seconds);
    /// Whether a rest may end.
    virtual bool IsAwake() const;
    /// What keeps `character` from starting the fill, the spot aside; None when nothing does.
    virtual Refusal HindranceOf(const CharacterBase& character) const;

    IImageFiller* imageFiller = nullptr;
    Fill fill = Fill::Open;
    platform::Ref<CharacterBase> currentCharacter;

private:
    /// Someone on the spot.
    struct Standing {
        /// Whether its stepping on is still to be served.
        enum class Turn { Owed, Served };

        platform::Ref<CharacterBase> character;
        Turn turn = Turn::Owed;
    };

    virtual int Price() const = 0;
    /// Whether it takes notice of those who step on.
    virtual bool IsOpen() const { return IsInteractable; }
    /// `payer` has stepped on and may start the fill. By default it starts it.
    virtual void HandleEntry(CharacterBase& payer) { Start(payer); }
    /// The payer has stepped off. By default that stops the fill.
    virtual void HandleExit() { Stop(); }
    virtual void HandleFillCompleted() = 0;

    bool IsOn(const CharacterBase& character) const;
    Standing* Find(const CharacterBase& character);
    const Standing* Find(const CharacterBase& character) const;
    /// Starts the fill for `one` if it can.
    void Serve(Standing& one);
    /// Lets go of those who are dead, out of play or off the pad; a payer among them stops its fill.
    void DropThoseGone();

    std::vector<Standing> standing;
    double wakeTime = 0;
    double newUntil = 0;
};

/// Swells a spot's label from `scale` and back, to answer a purchase.
platform::Tween PunchLabel(platform::SceneObject& label, platform::Vec3 scale);
