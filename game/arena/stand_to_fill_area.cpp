/*
 * Runs a spot that sells to whoever stands on it. Entering the trigger adds a buyer to `standing`,
 * with a turn that is owed or already served, and each frame drops those who have gone, ends a
 * rest that is over, serves the first who can start and then moves the filler. `fill` says whether
 * the spot is open, running or resting, and `currentCharacter` who pays. Subclasses give the price
 * and what a full fill does, and may change how entry and exit are handled.
 */
#include "game/arena/stand_to_fill_area.h"

#include <algorithm>
#include <utility>

#include "game/arena/character_currency.h"
#include "game/characters/damagable.h"
#include "platform/physics/collider.h"

using namespace platform;

namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchHalfTime = 0.15f;

CharacterBase* BuyerOf(const Collider& collider) {
    if (auto* player = collider.GetComponent<Player>()) return player;
    return collider.GetComponent<Opponent>();
}

bool IsGone(const CharacterBase* character) {
    // The dead buy nothing, and are switched off later without a word to the spot.
    return character == nullptr || !character->Object().IsActive() || !character->Health->IsAlive();
}

}  // namespace

void StandToFillArea::WhenCreated() {
    // The filler must be among the children, as later steps use it without a test.
    imageFiller = GetComponentInChildren<IImageFiller>();
}

void StandToFillArea::WhenEnabled() {
    standing.clear();
    // The two times start equal but part later: Rest moves only `wakeTime`. With a sleep of 3 at
    // time 10 both are 13, and one who steps on at 12 counts as served.
    wakeTime = newUntil = Now() + sleepAtStart;
    fill = sleepAtStart > 0 ? Fill::Resting : Fill::Open;
}

void StandToFillArea::AtFirstFrame() {
    imageFiller->OnFillCompleted.Add(this, &StandToFillArea::HandleFillCompleted);
}

void StandToFillArea::EachFrame() {
    // Must come before the tick, so that a fill cannot complete for a payer who has just gone.
    DropThoseGone();
    if (fill == Fill::Resting && IsAwake()) fill = Fill::Open;
    if (fill == Fill::Open && IsOpen()) {
        const auto next = std::ranges::find_if(standing, [this](const Standing& each) {
            // One who cannot start is passed over but keeps its turn, so it is served once it has
            // earned enough.
            return each.turn == Standing::Turn::Owed && HindranceOf(*each.character) == Refusal::None;
        });
        if (next != standing.end()) Serve(*next);
    }
    imageFiller->Tick(FrameTime(), IsFilling());
}

void StandToFillArea::WhenTriggerEntered(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    // One who is still on the pad, back on the trigger after a push, has not stepped on.
    if (buyer == nullptr || !IsOpen() || Find(*buyer) != nullptr) return;
    const auto turn = Now() < newUntil ? Standing::Turn::Served : Standing::Turn::Owed;
    Standing& one = standing.emplace_back(buyer, turn);
    // The helper spot's payer may come back while its fill runs, which stops it.
    if (fill == Fill::Open || (IsFilling() && buyer == currentCharacter.Get())) Serve(one);
}

void StandToFillArea::WhenTriggerLeft(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    // Leaving the trigger is not enough, as the body may still be on the pad. EachFrame notices
    // when it later gets off.
    if (buyer != nullptr && !IsOn(*buyer)) DropThoseGone();
}

bool StandToFillArea::IsOn(const CharacterBase& character) const {
    const auto* body = character.GetComponent<Collider>();
    if (body == nullptr || !body->IsEnabled()) return false;
    const Vec3 gap = glm::abs(Flat(character.Position() - Position()));
    // The reach is a square, not a circle: with a reach of 1.5, an offset of 1.4 along both axes
    // is on the pad, though about 1.98 away.
    return std::max(gap.x, gap.z) <= holdReach || GetComponent<Collider>()->WorldVolume().Touches(body->WorldVolume());
}

const StandToFillArea::Standing* StandToFillArea::Find(const CharacterBase& character) const {
    const auto one = std::ranges::find(standing, &character, [](const Standing& each) { return each.character.Get(); });
    return one != standing.end() ? &*one : nullptr;
}

StandToFillArea::Standing* StandToFillArea::Find(const CharacterBase& character) {
    // Casting const away is allowed, as this overload is called on a spot that is not const.
    return const_cast<Standing*>(std::as_const(*this).Find(character));
}

void StandToFillArea::DropThoseGone() {
    // Without the first test, a spot with no payer would reset its filler every frame.
    if ((currentCharacter || IsFilling()) && IsGone(currentCharacter.Get())) {
        // Even a full fill is dropped, which would otherwise complete on the next tick and sell to nobody.
        currentCharacter = nullptr;
        // Stopping sets the spot to open, which would cut a rest short.
        if (IsFilling()) Stop();
        imageFiller->ResetFillAmount(true);
    }
    bool hasPayerLeft = false;
    std::erase_if(standing, [&](const Standing& each) {
        const CharacterBase* character = each.character.Get();
        if (!IsGone(character) && IsOn(*character)) return false;
        hasPayerLeft |= character == currentCharacter.Get();
        return true;
    });
    // A dead payer was dealt with above, so this is for one who left the pad alive. It waits until
    // the list is complete again.
    if (hasPayerLeft && IsFilling()) HandleExit();
}

void StandToFillArea::Serve(Standing& one) {
    // The trigger calls this without testing the buyer. Returning here leaves the turn owed, for
    // EachFrame to try again.
    if (HindranceOf(*one.character) != Refusal::None) return;
    one.turn = Standing::Turn::Served;
    HandleEntry(*one.character);
}

void StandToFillArea::Start(CharacterBase& payer) {
    if (&payer != currentCharacter.Get()) imageFiller->ResetFillAmount(true);
    currentCharacter = payer;
    fill = Fill::Running;
}

void StandToFillArea::Rest(float seconds) {
    fill = Fill::Resting;
    wakeTime = Now() + seconds;
}

bool StandToFillArea::IsAwake() const {
    return Now() >= wakeTime;
}

StandToFillArea::Refusal StandToFillArea::RefusalTo(const CharacterBase& character) const {
    const Standing* one = Find(character);
    if (one == nullptr || (IsFilling() && &character == currentCharacter.Get())) return Refusal::None;
    // Tested before the purse, as money does not help one who has been served. For an owed turn at
    // a price of 50, a purse of 30 gives CannotPay and one of 60 gives Wait.
    if (one->turn == Standing::Turn::Served) return Refusal::StepOffAndOn;
    const Refusal hindrance = HindranceOf(character);
    return hindrance != Refusal::None ? hindrance : Refusal::Wait;
}

StandToFillArea::Refusal StandToFillArea::HindranceOf(const CharacterBase& character) const {
    return CanPay(character) ? Refusal::None : Refusal::CannotPay;
}

bool StandToFillArea::CanPay(const CharacterBase& character) const {
    return character.CharacterCurrencyController->GetCurrency() >= Price();
}

void StandToFillArea::Pay() {
    // The price is read anew here, so a spot whose price rises with a purchase must pay before it
    // raises it.
    if (currentCharacter) currentCharacter->CharacterCurrencyController->RemoveCurrency(Price());
}

Tween PunchLabel(SceneObject& label, Vec3 scale) {
    // `scale` must be the label's resting scale. Passing the current one in the middle of a punch
    // would make the growth last.
    return tween::Sequence(label)
        .Append(tween::Scale(label, scale * kPunchScale, kPunchHalfTime))
        .Append(tween::Scale(label, scale, kPunchHalfTime));
}
