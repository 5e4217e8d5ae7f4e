/*
 * Checks how purses earn over time and what happens when more is taken than they hold. The income
 * tests run opponents' purses on one record of settings without a match, and the last test uses
 * the characters of a real one.
 */
#include "tests/game/arena/arena_test.h"

using namespace platform;

namespace {

class IncomeTest : public EngineTest {
protected:
    // A sixteenth is exact in binary, so the frames add up to whole seconds without rounding.
    IncomeTest() { frameTime = 1.0 / 16; }

    OpponentCurrencyController& AddPurse() {
        return Spawn([&](SceneObject & object) -> auto& {
            auto& purse = object.Add<OpponentCurrencyController>();
            purse.CurrencySo = &record;
            return purse;
        });
    }

    CurrencySO record;
};

TEST_F(IncomeTest, PaysOnceTheIntervalHasPassedOnTheApplicationsClock) {
    record.earnRate = 1;
    const auto& purse = AddPurse();
    Run(1 - Now());
    EXPECT_EQ(purse.Currency, 0);
    Step();
    EXPECT_EQ(purse.Currency, 10);

    const auto& latecomer = AddPurse();
    // The latecomer is paid in its first step, because the second that has to pass is the
    // application's and not its own.
    Step();
    EXPECT_EQ(latecomer.Currency, 10);
    EXPECT_EQ(purse.Currency, 10);
}

TEST_F(IncomeTest, TableWinsOverMultiplyingAndMovesOnEverySixtyPayments) {
    record.earnRate = 0.01f;
    record.setByHand = record.earnByMultiplying = true;
    record.earnAmountEveryMinute = {1, 1000};
    const auto& purse = AddPurse();
    Step(60);
    EXPECT_EQ(purse.Currency, 60);
    Step(70);
    // A frame is longer than the interval but pays once: 60 payments of 1, then 70 of 1000, since
    // the last entry stays in force after its sixty.
    EXPECT_EQ(purse.Currency, 70060);
}

TEST_F(IncomeTest, MultiplyingCountsWholePeriodsSinceTheApplicationStarted) {
    record.earnRate = 1;
    record.earnByMultiplying = true;
    Run(3.5);
    const auto& purse = AddPurse();
    Step();
    EXPECT_EQ(purse.Currency, 30);
}

using MoneyTest = ArenaTest;

TEST_F(MoneyTest, EveryoneStartsAfreshAndOnlyThePlayerCanOwe) {
    StartQuietMatch();
    for (CharacterBase* character : {static_cast<CharacterBase*>(&ThePlayer()), Map().Characters.back()}) {
        CharacterCurrencyController& purse = *character->CharacterCurrencyController;
        purse.AddCurrency(12345);
        EXPECT_EQ(purse.Init(*character)->GetCurrency(), purse.CurrencySo->DefaultCurrency);
        SetMoney(15, *character);
        purse.RemoveCurrency(20);
        EXPECT_EQ(Money(*character), character == &ThePlayer() ? -5 : 0);
    }
}

}  // namespace
