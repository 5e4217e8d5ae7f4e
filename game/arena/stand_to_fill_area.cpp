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

}  // namespace

void StandToFillArea::WhenCreated() {
    imageFiller = GetComponentInChildren<IImageFiller>();
}

void StandToFillArea::WhenEnabled() {
    standing.clear();
    wakeTime = newUntil = Now() + sleepAtStart;
}

void StandToFillArea::AtFirstFrame() {
    imageFiller->OnFillCompleted.Add(this, &StandToFillArea::HandleFillCompleted);
}

void StandToFillArea::EachFrame() {
    DropThoseGone();
    RetryWaiting();
    imageFiller->Tick(FrameTime(), isFilling);
}

void StandToFillArea::WhenTriggerEntered(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    if (buyer == nullptr || !IsOpen()) return;
    auto one = std::ranges::find(standing, buyer, [](const Standing& each) { return each.character.Get(); });
    // Back on after a push, a payer's fill runs on as if it had never left; otherwise this is an entry like any other.
    if (one != standing.end() && std::exchange(one->isPushedOff, false) && isFilling && buyer == currentCharacter) {
        return;
    }
    if (one == standing.end()) one = standing.insert(one, {.character = buyer});
    if (isFilling && buyer != currentCharacter.Get()) {
        one->stepped = Standing::Stepped::Waiting;
    } else if (IsAwake()) {
        TakeEntry(*one);
    } else {
        one->stepped = Now() < newUntil ? Standing::Stepped::Stale : Standing::Stepped::Waiting;
    }
}

void StandToFillArea::WhenTriggerLeft(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    if (buyer == nullptr) return;
    const auto one = std::ranges::find(standing, buyer, [](const Standing& each) { return each.character.Get(); });
    if (one == standing.end()) return;
    if (IsWithinHold(*buyer)) {
        one->isPushedOff = true;
    } else {
        Leave(one);
    }
}

void StandToFillArea::Leave(std::vector<Standing>::iterator one) {
    const bool wasPaying = one->character == currentCharacter;
    standing.erase(one);
    if (wasPaying) HandleExit();
}

bool StandToFillArea::IsWithinHold(const CharacterBase& character) const {
    const Vec3 gap = glm::abs(character.Position() - Position());
    return std::max(gap.x, gap.z) <= holdReach;
}

void StandToFillArea::DropThoseGone() {
    // The dead buy nothing, and are switched off later without a word to the spot.
    const auto isGone = [](const CharacterBase* character) {
        return character == nullptr || !character->Object().IsActive() || !character->Health->IsAlive();
    };
    if (currentCharacter && isGone(currentCharacter.Get())) {
        // Even a full fill is dropped, which would otherwise complete on the next tick and sell to nobody.
        currentCharacter = nullptr;
        isFilling = false;
        imageFiller->ResetFillAmount(true);
    }
    for (auto one = standing.begin(); one != standing.end();) {
        if (isGone(one->character.Get())) {
            one = standing.erase(one);
        } else if (one->isPushedOff && !IsWithinHold(*one->character)) {
            Leave(one);
            one = standing.begin();
        } else {
            ++one;
        }
    }
}

bool StandToFillArea::IsAwake() const {
    return Now() >= wakeTime;
}

void StandToFillArea::Sleep(float seconds) {
    wakeTime = std::max(wakeTime, Now() + seconds);
    for (Standing& one : standing) one.stepped = Standing::Stepped::Stale;
}

void StandToFillArea::TakeEntry(Standing& one) {
    currentCharacter = one.character;
    one.stepped = CanStart(*one.character) ? Standing::Stepped::Done : Standing::Stepped::Waiting;
    HandleEntry();
}

void StandToFillArea::RetryWaiting() {
    if (isFilling || !IsOpen() || !IsAwake()) return;
    const auto ready = std::ranges::find_if(standing, [this](const Standing& each) {
        return each.stepped == Standing::Stepped::Waiting && !each.isPushedOff && CanStart(*each.character);
    });
    if (ready != standing.end()) TakeEntry(*ready);
}

bool StandToFillArea::CanPay(const CharacterBase& character) const {
    return character.CharacterCurrencyController->GetCurrency() >= Price();
}

void StandToFillArea::Pay() {
    if (currentCharacter) currentCharacter->CharacterCurrencyController->RemoveCurrency(Price());
}

Tween PunchLabel(SceneObject& label, Vec3 scale) {
    return tween::Sequence(label)
        .Append(tween::Scale(label, scale * kPunchScale, kPunchHalfTime))
        .Append(tween::Scale(label, scale, kPunchHalfTime));
}
