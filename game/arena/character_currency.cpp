/*
 * Pays characters at intervals and holds their balance: an opponent's in a plain number, the
 * player's in the framework's currency service. EachFrame drives the payments, and CurrencySO sets
 * their size.
 */
#include "game/arena/character_currency.h"

#include <cmath>
#include <limits>

#include "framework/core/extensions.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
constexpr int kPaymentsPerRow = 60;
constexpr float kCountUpTime = 1;
}  // namespace

int CurrencySO::GetEarnAmount(int earnIndex) const {
    if (setByHand) return NearestEntry(earnAmountEveryMinute, earnIndex);
    return earnByMultiplying ? EarnByMultiplying() : EarnConstant();
}

int CurrencySO::EarnByMultiplying() const {
    using Limits = std::numeric_limits<int>;
    // With an amount of 10 and a rate of 59.9, second 125 gives 10 * 2 = 20. The clamp works on
    // doubles, since converting one beyond the range of int is undefined.
    return static_cast<int>(
        std::clamp<double>(earnAmount * std::trunc(Now() / earnRate), Limits::min(), Limits::max()));
}

CharacterCurrencyController* CharacterCurrencyController::Init(CharacterBase& owner) {
    characterBase = &owner;
    return this;
}

void CharacterCurrencyController::EarnCurrencyInterval() {
    if (Now() <= lastEarnTime + CurrencySo->earnRate) return;
    // Restarts from the present time, so a late frame delays the later payments too, and a long
    // gap brings one payment, not several.
    lastEarnTime = Now();
    // Payments 0 to 59 use row 0, and payment 60 is the first to use row 1.
    AddCurrency(CurrencySo->GetEarnAmount(earnIndex / kPaymentsPerRow));
    ++earnIndex;
}

CharacterCurrencyController* OpponentCurrencyController::Init(CharacterBase& owner) {
    Currency = CurrencySo->DefaultCurrency;
    return CharacterCurrencyController::Init(owner);
}

void OpponentCurrencyController::AddCurrency(int amount) {
    Currency = VelmoraExtensions::SaturatingAdd(Currency, amount);
}

void OpponentCurrencyController::RemoveCurrency(int amount) {
    // Taking 80 from 50 leaves 0, not -30.
    Currency = std::max(0, VelmoraExtensions::SaturatingSubtract(Currency, amount));
}

CharacterCurrencyController* PlayerCurrencyController::Init(CharacterBase& owner) {
    Money().ResetCurrency(CurrencySo->DefaultCurrency);
    return CharacterCurrencyController::Init(owner);
}

void PlayerCurrencyController::AddCurrency(int amount) {
    Money().AddCurrency(amount, kCountUpTime);
}
