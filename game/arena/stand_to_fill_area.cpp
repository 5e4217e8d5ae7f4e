#include "game/arena/stand_to_fill_area.h"

#include <algorithm>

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
    RetryWaiting();
    imageFiller->Tick(FrameTime(), isFilling);
}

void StandToFillArea::WhenTriggerEntered(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    if (buyer == nullptr || !IsOpen()) return;
    auto one = std::ranges::find(standing, buyer, [](const Standing& each) { return each.character.Get(); });
    if (one == standing.end()) one = standing.insert(one, {.character = buyer});
    if (IsAwake()) {
        TakeEntry(*one);
    } else {
        one->stepped = Now() < newUntil ? Standing::Stepped::Stale : Standing::Stepped::Waiting;
    }
}

void StandToFillArea::WhenTriggerLeft(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    if (buyer == nullptr) return;
    std::erase_if(standing, [buyer](const Standing& each) { return each.character == buyer; });
    HandleExit();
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
    // The dead buy nothing, and are switched off later without a word to the spot.
    std::erase_if(standing, [](const Standing& each) {
        return !each.character || !each.character->Object().IsActive() || !each.character->Health->IsAlive();
    });
    if (isFilling || !IsOpen() || !IsAwake()) return;
    const auto ready = std::ranges::find_if(standing, [this](const Standing& each) {
        return each.stepped == Standing::Stepped::Waiting && CanStart(*each.character);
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
