/*
 * Plays whole matches by running the playtest program as a separate process and judging the JSON
 * that it prints, one line for each match. `Play` builds the command, waits for the process to end
 * and parses its lines; the tests then compare fields of the matches. Options choose the kind of
 * player, the level, seed, frame rate and time limit. Where a test runs the program twice on one
 * save file, that file carries the progress from one process to the next.
 */
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace {

using Match = nlohmann::json;

/// Runs playtest, which must pass its own checks and log no error, and gives the matches that it reports.
std::vector<Match> Play(const std::string& options) {
    SCOPED_TRACE("playtest " + options);
    // The options go through a shell, so a path with spaces has to arrive here already quoted.
    std::FILE* output = popen(("'" VELMORA_PLAYTEST "' " + options).c_str(), "r");
    std::stringstream text;
    // `each` is an int so that `EOF` stays distinct from every byte value.
    for (int each = 0; (each = std::fgetc(output)) != EOF;) text.put(static_cast<char>(each));
    // Waits for the process to end; a failed check of its own shows up as a non-zero status.
    EXPECT_EQ(pclose(output), 0);

    std::vector<Match> matches;
    for (std::string line; std::getline(text, line);) {
        // A line that is not JSON, or a match without this field, throws and so fails the test.
        EXPECT_EQ(matches.emplace_back(Match::parse(line)).at("log_errors"), 0);
    }
    return matches;
}

// The other ending met here, "cut", belongs to a match stopped by `--max-seconds` and does not
// count as a win.
bool IsWon(const Match& match) {
    return match.at("ending") == "opponents" || match.at("ending") == "boss" || match.at("ending") == "clock";
}

void ExpectWonByWork(const Match& match) {
    EXPECT_TRUE(IsWon(match)) << match;
    for (const char* deed : {"blocks_thrown", "builds", "upgrades", "enemies_killed"}) {
        EXPECT_GT(match.at("counts").at(deed), 0) << deed;
    }
    EXPECT_GT(match.at("opponent_upgrades"), 0);
}

TEST(WholeGameTest, NewPlayerWinsTheFirstLevelAndComesBackToTheSecond) {
    const TempFolder folder;
    // The quotes are needed because the temporary folder has spaces in its name.
    const std::string builder = "--player builder --save '" + (folder.Path() / "save.json").string() + "'";

    ExpectWonByWork(Play(builder).at(0));

    // No level is given, so level 2 can only come from what the first run saved.
    const Match later = Play(builder + " --max-seconds 5").at(0);
    EXPECT_EQ(later.at("level"), 2);
    EXPECT_EQ(later.at("ending"), "cut");
}

TEST(WholeGameTest, BuilderWinsALateLevelAtThirtyFramesASecond) {
    ExpectWonByWork(Play("--player builder --level 6 --fps 30").at(0));
}

TEST(WholeGameTest, MatchesEndAndLeadOnThoughThePlayerDoesNothing) {
    const std::vector<Match> matches = Play("--player idle --level 2 --matches 2 --fps 30");

    ASSERT_EQ(matches.size(), 2u);
    EXPECT_TRUE(IsWon(matches[0]) && IsWon(matches[1]));
    EXPECT_EQ(matches[1].at("level"), 3);
    for (const Match& match : matches) {
        // Its door stays open: monsters come in, though not in the quiet start after the countdown.
        ASSERT_TRUE(match.at("first_enemy_in_room_at").is_number()) << match;
        // The lower bound would also pass a null, which is why the line above insists on a number
        // first.
        EXPECT_GE(match.at("first_enemy_in_room_at"), 25) << match;
        EXPECT_TRUE(match.at("door_whole_at").is_null()) << match;
    }
}

TEST(WholeGameTest, TheReportCountsOnPastTheLargestStoredLevelNumber) {
    const TempFolder folder;
    folder.Write("save.json", R"({"Velmora.LevelService.CurrentLevelNumber": "2147483647"})");
    const std::string save = "--save '" + (folder.Path() / "save.json").string() + "'";
    // 2147483647 is the largest signed 32-bit value and the report names one more, so the sum has
    // to be made in a wider type.
    EXPECT_EQ(Play("--player idle --max-seconds 1 " + save).at(0).at("level"), 2147483648);
}

TEST(WholeGameTest, RandomTouchesBreakNothing) {
    // `Play` already demands a clean exit and no logged errors; the count adds that all three
    // matches were reported.
    EXPECT_EQ(Play("--player monkey --matches 3 --fps 30").size(), 3u);
}

TEST(WholeGameTest, NewcomerGoesThroughTheTutorialByTheScreenAlone) {
    constexpr double kLongestTutorial = 60;
    for (const char* run : {"--level 1 --seed 1", "--level 1 --seed 2 --screen 1080x2400", "--level 4 --seed 3"}) {
        SCOPED_TRACE(run);
        const Match match = Play(std::string("--player newcomer --max-seconds 62 ") + run).at(0);
        // Reading a null as a double would throw, so a tutorial that never finished is caught
        // here, with the match printed. The run lasts 62 seconds, a little more than the 60
        // allowed, so a slightly late finish is still reported as a time.
        ASSERT_FALSE(match.at("tutorial_done_at").is_null()) << match;
        const double doneAt = match.at("tutorial_done_at");
        EXPECT_LE(doneAt, kLongestTutorial);
        EXPECT_EQ(match.at("unmarked_buys_in_tutorial"), 0);
        // On the first level nothing hurts someone who does as the tutorial says.
        if (match.at("level") == 1) {
            EXPECT_TRUE(match.at("first_hurt_at").is_null() || match.at("first_hurt_at") > doneAt) << match;
        }
    }
}

TEST(WholeGameTest, TheNewcomerLeavesTheTutorialFlagOfTheSaveFileAsItWas) {
    constexpr const char* kFlag = "CompleteTutorialKey";
    for (const char* before : {R"({"CompleteTutorialKey": 1})", "{}"}) {
        SCOPED_TRACE(before);
        const TempFolder folder;
        folder.Write("save.json", before);
        Play("--player newcomer --max-seconds 5 --save '" + (folder.Path() / "save.json").string() + "'");
        const nlohmann::json after = nlohmann::json::parse(folder.Read("save.json"));
        // The run has saved what it changed, as any match does.
        EXPECT_EQ(after.value("Velmora.DataService.IsNewUser", ""), "false") << after;
        // A missing flag reads as null on both sides, so in the "{}" case the run must not even
        // add the flag with a value of its own.
        EXPECT_EQ(after.value(kFlag, nlohmann::json()), nlohmann::json::parse(before).value(kFlag, nlohmann::json()))
            << after;
    }
}

TEST(WholeGameTest, ASeedWithALeadingZeroIsDecimal) {
    // Read as octal, "010" would be 8, and "09" would not be a valid number at all.
    for (const auto& [text, seed] : {std::pair("010", 10), std::pair("09", 9)}) {
        EXPECT_EQ(Play(std::string("--player idle --max-seconds 1 --seed ") + text).at(0).at("seed"), seed);
    }
}

TEST(WholeGameTest, NewcomerWhoPlaysOnAsTheLastCaptionSaysWinsTheFirstLevelWithoutDying) {
    // A window on a slow machine draws ten frames a second, in which a step is longer than the newcomer's aim.
    for (const char* run : {"--seed 5", "--seed 960002 --fps 11", "--seed 960003 --fps 10"}) {
        SCOPED_TRACE(run);
        const Match match = Play(std::string("--player newcomer --level 1 ") + run).at(0);
        EXPECT_TRUE(IsWon(match)) << match;
        EXPECT_EQ(match.at("player_deaths"), 0);
        EXPECT_EQ(match.at("clean_win"), true);
        EXPECT_GT(match.at("counts").at("blocks_thrown"), 2);
        EXPECT_GT(match.at("counts").at("upgrades"), 0);
        // It fills the gap that the tutorial leaves in time for the first raid.
        ASSERT_TRUE(match.at("door_whole_at").is_number()) << match;
        // Same unit as the other times in the report, so the door has to be whole by second 45 of
        // the match.
        EXPECT_LE(match.at("door_whole_at"), 45);
    }
}

// A match each, so that each has the time that one test is given, and they run side by side.
class HiddenUnderTheDisplayTest : public testing::TestWithParam<const char*> {};

TEST_P(HiddenUnderTheDisplayTest, WhileTheNewcomerIsInItsRoomTheDisplayHidesNothingThatItLooksFor) {
    // Level and screen size come from the parameter while the seed stays fixed, so the cases
    // differ in nothing else.
    const Match match = Play(std::string("--player newcomer --seed 3 ") + GetParam()).at(0);
    EXPECT_EQ(match.at("hidden_under_hud_seconds"), 0) << match.at("hidden_under_hud");
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, HiddenUnderTheDisplayTest,
                         testing::Values("--level 1 --screen 360x640", "--level 1 --screen 540x960",
                                         "--level 1 --screen 720x1280", "--level 1 --screen 1080x2400",
                                         "--level 1 --screen 1440x3120", "--level 4 --screen 540x960",
                                         "--level 4 --screen 1080x2400"));

TEST(WholeGameTest, SeedDecidesTheMatch) {
    // The lambda returns a copy of the field, because the vector it is read from is gone once the
    // call ends.
    const auto hashOf = [](const std::string& seed) {
        return Play("--player builder --level 4 --max-seconds 60 --seed " + seed).at(0).at("state_hash");
    };
    const Match first = hashOf("7");

    EXPECT_EQ(hashOf("7"), first);
    // Without this, a hash that ignored the match would pass the comparison above.
    EXPECT_NE(hashOf("8"), first);
}

}  // namespace
