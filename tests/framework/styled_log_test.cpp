/*
 * Checks how log markup becomes rich text and how color strings are read. A segment is text
 * followed by styles, separated by colons and closed by a semicolon.
 */
#include "framework/ui/styled_log.h"

#include "tests/support/engine_test.h"

using namespace VelmoraGames;

namespace {

class StyledLogTest : public EngineTest {
protected:
    std::string Logged(const std::string& input) {
        VelmoraDebug::Log(input);
        return logLines.back();
    }
};

TEST_F(StyledLogTest, TurnsSegmentsIntoRichText) {
    // Only the last four parts of a segment count, as text and up to three styles; unknown styles
    // are skipped, and what follows the last semicolon is dropped. Rainbow colors whole
    // characters, not bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"hello:red:b;", "<b><color=#FF0000>hello</color></b>"},
        {"x:i:gold;y;dropped", "<i><color=#FFD700>x</color></i>y"},
        {"hello", ""},
        {"w:pink:u;", "w"},
        {"w:::b;;:i;", "<b>w</b><i></i>"},
        {"i:lost:w:x:y:z;two\nlines;", "wtwo\nlines"},
        {"yellow:blue;", "<color=#FFEB04>yellow</color>"},
        {" love:red;", "<color=#FF0000> ❤</color>"},
        {"bug ;", " ¯\\_(ツ)_/¯"},
        {"é❤:rainbow;", "<color=#FF0000>é</color><color=#FFA500>❤</color>"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Logged(input), expected);
    // The rainbow has six colors, so the seventh character is red again.
    EXPECT_THAT(Logged("1234567:rainbow;"), testing::EndsWith("<color=#8B00FF>6</color><color=#FF0000>7</color>"));
}

TEST_F(StyledLogTest, CopesWithHugeInput) {
    EXPECT_EQ(Logged(std::string(1'000'000, 'x')), "");
    EXPECT_EQ(Logged(std::string(1'000'000, ':') + "w:x:y:b;"), "<b>w</b>");
}

TEST(ToColorTest, ReadsAnOptionalAlpha) {
    EXPECT_EQ(StringEx::ToColor("#FF8C00"), platform::Rgb(0xFF8C00));
    // The alpha 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(StringEx::ToColor("00FF0033"), platform::Rgb(0x00FF00, 0.2f));
}

}  // namespace
