/*
 * Checks how decimal text becomes numbers and what the user is told when it does not. The first
 * test calls the parsers directly, where a refusal is an empty optional. The second goes through a
 * CLI11 option, where a refusal is a parse error whose text must name the allowed range.
 */
#include "host/command_line.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(DecimalTextTest, OnlyDecimalDigitsThatFitGiveANumber) {
    EXPECT_EQ(ParseDecimal<std::uint64_t>("0"), 0u);
    EXPECT_EQ(ParseDecimal<std::uint64_t>("18446744073709551615"), 18446744073709551615u);
    // A leading zero is no octal, and nothing reads as hexadecimal.
    EXPECT_EQ(ParseDecimal<int>("060"), 60);
    EXPECT_EQ(ParseDecimal<int>("010"), 10);
    EXPECT_EQ(ParseDecimal<int>("2147483647"), 2147483647);
    // The last entry is one past the largest 32-bit int: it must be refused, not wrapped or cut to
    // fit.
    for (const char* text : {"", "-1", "+1", " 1", "1 ", "0x10", "0X10", "1e3", "1.0", "seven", "2147483648"}) {
        EXPECT_EQ(ParseDecimal<int>(text), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(ParseDecimal<std::uint64_t>("18446744073709551616"), std::nullopt);

    EXPECT_EQ(ParsePositiveDecimal("060"), 60.0);
    EXPECT_EQ(ParsePositiveDecimal(".5"), 0.5);
    EXPECT_EQ(ParsePositiveDecimal("1e-300"), 1e-300);
    // Zero is refused as not positive, and 1e999 exceeds what a double can hold.
    for (const char* text : {"", "0", "-1", "+1", " 1", "0x10", "0x1p3", "nan", "inf", "1e999", "1,5"}) {
        EXPECT_EQ(ParsePositiveDecimal(text), std::nullopt) << '"' << text << '"';
    }
}

/// What the command line `--n text` leaves in the number, or the complaint.
struct Parsed {
    std::optional<int> number;
    std::string complaint;
};

Parsed ParseWhole(const std::string& text) {
    CLI::App app;
    Parsed parsed;
    // Only the callback fills `number`, so an empty optional after parsing shows that it never
    // ran.
    AddWholeOption<int>(
        app, "--n", [&](int number) { parsed.number = number; }, "A number", 1, 1000);
    std::vector<std::string> arguments{text, "--n"};  // CLI11 takes them from the last.
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        parsed.complaint = error.what();
    }
    return parsed;
}

TEST(DecimalTextTest, AWholeOptionSaysItsRangeInWholeNumbers) {
    EXPECT_EQ(ParseWhole("060").number, 60);
    EXPECT_EQ(ParseWhole("1000").number, 1000);
    // 0 and 1001 lie just outside the range and 99999999999 does not even fit an int, yet each
    // must get the same message.
    for (const char* text : {"0", "1001", "0x10", "-5", "99999999999"}) {
        const Parsed parsed = ParseWhole(text);
        EXPECT_EQ(parsed.number, std::nullopt) << text;
        EXPECT_NE(parsed.complaint.find("must be a whole number from 1 to 1000"), std::string::npos)
            << text << ": " << parsed.complaint;
    }
}

}  // namespace
}  // namespace host
