/*
 * Checks that values and currency amounts are kept as JSON text in the key-value store, and that a
 * failed read or write gives a default or leaves the entry alone and logs a line. The save tests
 * compare two views of an entry: the typed value from SaveService and the raw text from Store().
 * The currency tests prepare records and settings first, add the service to the stage, and then
 * follow amounts through its events and the store.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "framework/core/currency.h"
#include "framework/core/save_service.h"
#include "framework/core/settings.h"
#include "platform/device/key_value_store.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

namespace {

// The common start of read failures; tests append the entry's name and, where it is fixed, the
// reason.
const std::string kReadError = "Get error: Deserialization error, returning default value.";

using SaveServiceTest = EngineTest;

TEST_F(SaveServiceTest, ValuesAreKeptAsJsonText) {
    EXPECT_EQ(SaveService::Get("number", 3), 3);
    SaveService::Set("number", -7);
    SaveService::Set("flag", false);
    SaveService::Set("list", std::vector<std::string>{"a", "b"});

    EXPECT_EQ(Store().GetString("number"), "-7");
    EXPECT_EQ(Store().GetString("flag"), "false");
    EXPECT_EQ(Store().GetString("list"), R"(["a","b"])");
    EXPECT_EQ(SaveService::Get("number", 3), -7);
    EXPECT_FALSE(SaveService::Get("flag", true));
    EXPECT_THAT(SaveService::Get("list", std::vector<std::string>{}), ElementsAre("a", "b"));

    // Whitespace around a JSON value is legal and must not spoil the read.
    Store().SetString("padded", " 12\n");
    EXPECT_EQ(SaveService::Get("padded", 0), 12);
    // Even the first read, of a key that was not there, gave its default without logging.
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(SaveServiceTest, UnreadableTextGivesTheDefaultAndStaysInPlace) {
    // Each text fails as an int through bad syntax, the wrong type or a number out of range.
    // 2147483648 is one above the largest 32-bit int, 1.5 must not be cut to 1, and JSON forbids
    // the leading zeros of 007 and -01. The 100,000 brackets check that deep nesting does not
    // exhaust the stack.
    const std::string texts[] = {"{",          "12abc",
                                 "1.5",        "true",
                                 "\"7\"",      "null",
                                 "2147483648", "-2147483649",
                                 "1e999",      "18446744073709551615",
                                 "\xFF",       std::string(100'000, '['),
                                 "007",        "-01"};
    for (const std::string& text : texts) {
        // Shortened because one of the texts is 100,000 characters long.
        SCOPED_TRACE(text.substr(0, 20));
        logLines.clear();
        Store().SetString("key", text);
        EXPECT_EQ(SaveService::Get("key", 42), 42);
        EXPECT_THAT(logLines, ElementsAre(StartsWith(kReadError + " The entry \"key\": ")));
        // A failed read must not replace the stored text with the default.
        EXPECT_EQ(Store().GetString("key"), text);
    }

    // A number is not converted to a bool: 0 gives the default true, not false.
    Store().SetString("key", "0");
    EXPECT_TRUE(SaveService::Get("key", true));

    const TempFolder folder;
    Store().Open(folder.Path() / "save.json");
    logLines.clear();
    // This stores a real integer instead of text. It is refused as well, although 0 would fit the
    // requested type, and the message names the store's file.
    Store().SetInt("key", 0);
    EXPECT_EQ(SaveService::Get("key", 42), 42);
    EXPECT_THAT(logLines, ElementsAre(kReadError + " The entry \"key\" in " + (folder.Path() / "save.json").string() +
                                      ": it is a plain integer, not JSON text"));
    // Takes the store off the file before the temporary folder goes out of scope.
    Store().Open("/dev/null");
}

TEST_F(SaveServiceTest, FailedWriteLeavesTheEntry) {
    SaveService::Set("name", std::string("kept"));
    // The byte 0xFF is not valid UTF-8, so the JSON library refuses to serialize it. The failure
    // has to come before the store is touched.
    SaveService::Set("name", std::string("\xFF"));
    EXPECT_EQ(SaveService::Get("name", std::string()), "kept");
    EXPECT_THAT(logLines, ElementsAre(StartsWith("Set error: Serialization error.")));
}

TEST_F(SaveServiceTest, EmptyKeysAndDeletionsAreLogged) {
    SaveService::Set("", 1);
    EXPECT_FALSE(Store().HasKey(""));
    EXPECT_EQ(SaveService::Get("", 2), 2);
    SaveService::Set("key", 1);
    SaveService::Delete("key");
    EXPECT_FALSE(SaveService::Has("key"));
    SaveService::Delete("key");
    // The successful Set and the Has call add no lines, so these four come from the two calls with
    // an empty key and the two deletions.
    EXPECT_THAT(logLines, ElementsAre("Set error: Key is null or empty.",
                                      "Get error: Key is null or empty, returning default value.",
                                      "Key deleted successfully: key", "Key does not exist: key"));
}

// The order in the settings fixes the places: Coin is 0 and Gem is 1. Both records are members
// with initializers, so they exist before the constructor body fills them in and adds the service.
class CurrencyTest : public EngineTest {
protected:
    CurrencyTest() {
        coinRecord.Key = "Coin";
        coinRecord.DefaultVelmoraFlowPieceSettings.FlowPieceSpawnCount = 8;
        gemRecord.Key = "Gem";
        Records().Create<VelmoraSettings>("VelmoraSettings").CurrencyScriptables = {&coinRecord, &gemRecord};
        service = &Stage().AddChild("Currencies").Add<CurrencyService>();
        coins = service->GetCurrency(0);
    }

    CurrencyScriptable& coinRecord = Records().Create<CurrencyScriptable>("Coin");
    CurrencyScriptable& gemRecord = Records().Create<CurrencyScriptable>("Gem");
    CurrencyService* service;
    VelmoraCurrency* coins;
};

TEST_F(CurrencyTest, IsFoundByRecordKeyAndPlace) {
    const VelmoraCurrency* gems = service->GetCurrency(1);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(service->GetCurrency(gemRecord), gems);
    EXPECT_EQ(service->GetCurrency("Gem"), gems);
    // Keys are case-sensitive, and an unknown key or a place outside the list, negative ones
    // included, gives null.
    EXPECT_EQ(service->GetCurrency("gem"), nullptr);
    EXPECT_EQ(service->GetCurrency(2), nullptr);
    EXPECT_EQ(service->GetCurrency(-1), nullptr);
}

TEST_F(CurrencyTest, ChangesAreStoredAndCountedButAResetIsSilent) {
    std::vector<std::pair<int, float>> counts;
    coins->OnCurrencyUpdate.Add(&probe, [&](int amount, float seconds, auto) { counts.emplace_back(amount, seconds); });
    coins->ResetCurrency(2);
    coins->AddCurrency(3, 0.5f);
    coins->RemoveCurrency(7);
    // The reset to 2 raises no event, so the first entry is 2 + 3 = 5 with the given duration.
    // Then 5 - 7 = -2 shows that amounts may go below zero, with 1 second as the default duration.
    EXPECT_THAT(counts, ElementsAre(Pair(5, 0.5f), Pair(-2, 1.0f)));
    EXPECT_EQ(Store().GetString("Velmora.CurrencyService.Currencies.Coin.Currency"), "-2");
}

TEST_F(CurrencyTest, SenderPositionGoesOutWithTheRecordsOtherSettings) {
    VelmoraFlowPieceSettings heard;
    // The completion callback travels with the event, and the listener is the one that runs it
    // here.
    coins->OnCurrencyUpdateVelmoraFlow.Add(&probe, [&](int, const auto& settings, const auto& action) {
        heard = settings;
        action();
    });
    bool isComplete = false;
    coins->AddCurrency(3, Vec2(10, 20), [&] { isComplete = true; });
    // The spawn count of 8 comes from the record and the position from the call; the remaining
    // settings keep their defaults.
    EXPECT_EQ(heard, (VelmoraFlowPieceSettings{.FlowPieceSpawnCount = 8, .SenderPos = {10, 20}}));
    EXPECT_TRUE(isComplete);
}

// INT_MAX - 1 + 5 and INT_MIN + 1 - 5 would overflow an int, which is undefined behavior in C++,
// so the sums have to stop at the limits.
TEST_F(CurrencyTest, AmountsSaturate) {
    coins->ResetCurrency(INT_MAX - 1);
    coins->AddCurrency(5, 1);
    EXPECT_EQ(coins->GetCurrency(), INT_MAX);
    coins->ResetCurrency(INT_MIN + 1);
    coins->RemoveCurrency(5);
    EXPECT_EQ(coins->GetCurrency(), INT_MIN);
}

}  // namespace
