#pragma once

#include "framework/core/currency.h"
#include "game/characters/character_kinds.h"

/// What a character starts with, and what it earns as time goes by.
struct CurrencySO final : platform::Record {
    int DefaultCurrency = 200;
    int earnAmount = 10;
    float earnRate = 59.9f;  ///< Seconds between payments.
    bool earnByMultiplying = false;
    bool setByHand = false;                  ///< Wins over `earnByMultiplying`.
    std::vector<int> earnAmountEveryMinute;  ///< One row for every 60 payments; the last repeats.

    int GetEarnAmount(int earnIndex) const;
    /// Grows with the time since the application started, not the match.
    int EarnByMultiplying() const;
    int EarnConstant() const { return earnAmount; }
    float EarnRate() const { return earnRate; }
};

/// A character's money, and its steady income.
class CharacterCurrencyController : public CharacterPart {
public:
    const CurrencySO* CurrencySo = nullptr;

    virtual CharacterCurrencyController* Init(CharacterBase& owner);
    virtual int GetCurrency() const = 0;
    virtual void AddCurrency(int amount) = 0;
    virtual void RemoveCurrency(int amount) = 0;
    void EarnCurrencyInterval();

private:
    void EachFrame() override { EarnCurrencyInterval(); }

    int earnIndex = 0;
    double lastEarnTime = 0;
};

/// A plain number that never goes below zero.
class OpponentCurrencyController final : public PartOf<Opponent, CharacterCurrencyController> {
public:
    int Currency = 0;

    CharacterCurrencyController* Init(CharacterBase& owner) override;
    int GetCurrency() const override { return Currency; }
    void AddCurrency(int amount) override;
    void RemoveCurrency(int amount) override;
};

/// The framework's first currency, which the counter shows. It starts afresh with each level and has no floor.
class PlayerCurrencyController final : public PartOf<Player, CharacterCurrencyController> {
public:
    CharacterCurrencyController* Init(CharacterBase& owner) override;
    int GetCurrency() const override { return Money().GetCurrency(); }
    void AddCurrency(int amount) override;
    void RemoveCurrency(int amount) override { Money().RemoveCurrency(amount); }

private:
    VelmoraGames::VelmoraCurrency& Money() const { return *currencyService->GetCurrency(0); }

    VelmoraGames::CachedService<VelmoraGames::CurrencyService> currencyService;
};
