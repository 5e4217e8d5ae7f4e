#include "game/arena/stand_to_fill_area.h"

#include "game/arena/character_currency.h"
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

void StandToFillArea::AtFirstFrame() {
    imageFiller->OnFillCompleted.Add(this, &StandToFillArea::HandleFillCompleted);
}

void StandToFillArea::WhenTriggerEntered(Collider& other) {
    CharacterBase* buyer = BuyerOf(other);
    if (buyer == nullptr || !IsOpen()) return;
    currentCharacter = buyer;
    HandleEntry();
}

void StandToFillArea::WhenTriggerLeft(Collider& other) {
    if (BuyerOf(other) != nullptr) isFilling = false;
}

bool StandToFillArea::CanPay() const {
    return currentCharacter->CharacterCurrencyController->GetCurrency() >= Price();
}

void StandToFillArea::Pay() {
    if (currentCharacter) currentCharacter->CharacterCurrencyController->RemoveCurrency(Price());
}

Tween PunchLabel(SceneObject& label, Vec3 scale) {
    return tween::Sequence(label)
        .Append(tween::Scale(label, scale * kPunchScale, kPunchHalfTime))
        .Append(tween::Scale(label, scale, kPunchHalfTime));
}
