/*
 * Drives a currency counter through changes of its VelmoraCurrency: amounts carried by flying
 * pieces, timed count-ups and instant sets. The fixture registers one currency, takes it from the
 * service as number 0 and shows a counter for it. The tests then compare the counter's text with
 * the number of completion calls, since a change can reach the balance without its animation ever
 * finishing.
 */
#include "framework/ui/currency_panel.h"

#include <climits>

#include "framework/core/settings.h"
#include "tests/framework/ui_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

class CurrencyPanelTest : public UITest {
protected:
    CurrencyPanelTest() {
        auto& record = Records().Create<CurrencyScriptable>("Coins");
        record.VelmoraFlowPieceTemplate = {
            "Piece", [](SceneObject& root) -> VelmoraFlowPiece& { return root.Add<VelmoraFlowPiece>(); }};
        // The service is added after the settings list the record, so currency 0 is this one.
        Records().Create<VelmoraSettings>(VelmoraSettings::kName).CurrencyScriptables = {&record};
        money = screen.Add<CurrencyService>().GetCurrency(0);
        counter = OnScreen([&](SceneObject& object) -> CurrencyPanelHandler& {
            auto& panel = object.Add<CurrencyPanelHandler>();
            panel.currencyScriptable = &record;
            panel.currencyText = AddPart<Text>(object);
            panel.currencyIcon = AddPart<Image>(object);
            panel.currencyIcon->Object().SetLocalPosition({300, 800, 0});
            return panel;
        });
        // The counter follows the money only while it is shown, so it has to appear before a test
        // changes the amount.
        counter->Appear();
        Step(2);
    }

    const std::string& Shown() const { return counter->currencyText->text; }
    std::vector<VelmoraFlowPiece*> Pieces() const { return screen.GetComponentsInChildren<VelmoraFlowPiece>(); }

    VelmoraCurrency* money = nullptr;
    Ref<CurrencyPanelHandler> counter;
    int completions = 0;
    const std::function<void()> complete = [this] { ++completions; };
    // Four pieces that burst to within 100 of the sender's position at (500, 500).
    const VelmoraFlowPieceSettings fourPieces{4, 100, 0.3f, 0.1f, {500, 500}, {-200, 200}};
};

TEST_F(CurrencyPanelTest, PiecesBurstThenArriveOneByOneEvenWhenShownTwice) {
    // A second Appear must not make the counter answer each change twice, which would show as
    // eight pieces or two completions.
    counter->Appear();
    money->AddCurrency(10, fourPieces, complete);
    Run(0.68);
    ASSERT_EQ(Pieces().size(), 4U);
    for (const auto* piece : Pieces()) EXPECT_LE(glm::distance(Vec2(piece->Position()), fourPieces.SenderPos), 100);
    Run(0.38);
    EXPECT_LT(glm::distance(Pieces().front()->Position(), counter->currencyIcon->Position()), 30);

    std::vector<std::string> shown{Shown()};
    ASSERT_TRUE(RunUntil([&] {
        // Notes the text only when it changes, so the list holds one entry for each step of the
        // counter.
        if (Shown() != shown.back()) shown.push_back(Shown());
        return Pieces().empty();
    }));
    // Ten is shared unevenly among the four pieces, here as 2, 4, 3 and 1, and the last arrival
    // must bring exactly 10.
    EXPECT_THAT(shown, ElementsAre("0", "2", "6", "9", "10"));
    EXPECT_EQ(completions, 1);
}

TEST_F(CurrencyPanelTest, PiecesInFlightOutliveTheCounter) {
    money->AddCurrency(10, fourPieces, complete);
    Run(0.8);
    // Destroyed in mid-flight: the pieces must still clear themselves away, but with no counter to
    // arrive at, completion is not reported.
    counter->Object().Destroy();
    Run(2);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(CurrencyPanelTest, NewCountUpReplacesTheRunningOne) {
    // This callback fails the test if it is ever called, as the second change drops the first
    // count-up before its end.
    money->AddCurrency(100, 1.0f, [] { FAIL() << "a replaced count-up completed"; });
    Step(3);
    EXPECT_THAT(std::stoi(Shown()), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    money->AddCurrency(1134, 1.0f, complete);
    Run(1.1);
    // The balance has both amounts, 100 + 1134 = 1234, although the first count-up never finished
    // on screen.
    EXPECT_EQ(Shown(), "1.2K");
    EXPECT_EQ(completions, 1);
    // Replacing a count-up midway must not leave the counter enlarged or shrunken.
    EXPECT_EQ(counter->Object().LocalScale(), Vec3(1));
}

TEST_F(CurrencyPanelTest, CountsAcrossTheWholeRange) {
    money->SetCurrency(INT_MIN, 0.0f, complete);
    EXPECT_EQ(Shown(), "-2.1B");
    EXPECT_EQ(completions, 1);
    // From end to end the count covers 4,294,967,295, more than an int holds, so the steps between
    // have to be worked out in a wider type.
    money->SetCurrency(INT_MAX, 1.0f);
    Run(1.1);
    EXPECT_EQ(Shown(), "2.1B");
}

TEST_F(CurrencyPanelTest, HiddenCounterCatchesUpWhenShown) {
    counter->Disappear();
    Step(2);
    money->AddCurrency(7, 0.0f, complete);
    // While hidden, the counter neither changes its text nor calls back, even for an instant
    // change.
    EXPECT_EQ(Shown(), "0");
    counter->Appear();
    // Appear itself brings the text up to date, before any frame runs. The completion skipped
    // meanwhile is not made up for.
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(completions, 0);
}

}  // namespace
