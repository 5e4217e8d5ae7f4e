/*
 * Operates the debug panel's options by name, as a user of the panel would, and checks their
 * effect on the level, the match and the saved preferences. Tests without a match call Register
 * themselves, while the others find the options in place after StartMatch. The last two work on
 * real files in a temporary folder, through the shared store.
 */
#include "game/hud/debug_options.h"

#include "framework/core/level_service.h"
#include "platform/device/debug_panel.h"
#include "platform/device/key_value_store.h"
#include "tests/game/hud/hud_test.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

/// Reaches each option as the panel does.
class DebugOptionsTest : public HudTest {
protected:
    template <class Control>
    static const Control& Option(const std::string& name) {
        const std::vector<DebugOption>& options = Engine::Get<DebugPanel>().options;
        // A misspelt name makes at() throw, and a control of another type makes std::get throw, so
        // a wrong lookup fails the test instead of reading garbage.
        return std::get<Control>(
            options.at(std::ranges::find(options, name, &DebugOption::name) - options.begin()).control);
    }
    static void Press(const std::string& name) { Option<DebugOption::Action>(name).run(); }
    static const DebugOption::Integer& Number(const std::string& name) { return Option<DebugOption::Integer>(name); }
    static std::string LevelId() { return Option<DebugOption::ReadOnlyText>("LevelId").get(); }
};

TEST_F(DebugOptionsTest, WithoutTheirServicesTheyDoNothing) {
    DebugOptions::Register();
    for (const char* action : {"WinGame", "FailGame", "LoadGameScene"}) Press(action);
    Number("Level").set(3);
    // With no level service the number that was set is dropped and reads as 0, whereas the
    // currency amount below is kept.
    EXPECT_EQ(Number("Level").get(), 0);
    EXPECT_THAT(logLines, testing::IsEmpty());
    EXPECT_EQ(LevelId(), "");

    Number("CurrencyAmount").set(7);
    EXPECT_EQ(Number("CurrencyAmount").get(), 7);
}

TEST_F(DebugOptionsTest, TheLevelNumberIsClampedAndPlayedAtTheNextLoad) {
    StartMatch({.isQuiet = true});
    const std::string firstId = LevelId();
    // Numbers are held between 0 and 9999999. The 1 comes last because the checks below need a
    // level other than the first.
    for (const auto& [written, kept] : {std::pair(-5, 0), {12345678, 9999999}, {1, 1}}) {
        Number("Level").set(written);
        EXPECT_EQ(Number("Level").get(), kept);
    }
    const std::string secondId = LevelId();
    EXPECT_NE(secondId, firstId);

    // The reference turns false once the old level is destroyed. It must survive the next second,
    // which proves that a new number alone loads nothing.
    const Ref<SceneLevelHandler> first = Level();
    Run(1);
    ASSERT_TRUE(first);
    Press("LoadGameScene");
    ASSERT_TRUE(RunUntil([&] { return !first && CurrentLevel() != nullptr; }));
    EXPECT_EQ(LevelId(), secondId);
}

TEST_F(DebugOptionsTest, WinningAdvancesTheLevelOnce) {
    StartMatch({.isQuiet = true});
    Press("WinGame");
    Press("WinGame");
    // The second press finds the match already won, so the number goes from 0 to 1 and not to 2.
    EXPECT_EQ(Number("Level").get(), 1);
}

TEST_F(DebugOptionsTest, FailingEndsTheMatchOnTheSameLevel) {
    StartMatch({.isQuiet = true});
    Press("FailGame");
    EXPECT_TRUE(Game().IsGameFinished);
    EXPECT_EQ(Number("Level").get(), 0);
}

TEST_F(DebugOptionsTest, ClearingThePreferencesKeepsACopyAndEmptiesTheSaveFileAtOnce) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "save.json";
    Store().Open(file);
    Store().SetInt("CompleteTutorialKey", 1);
    Store().Save();
    // Set after the save on purpose: the copy must hold this value too, although it never reached
    // the file.
    Store().SetString("Velmora.LevelService.CurrentLevelNumber", "2");

    DebugOptions::Register();
    Press("ClearPreferences");
    // A second store reads the file from disk, so keys cleared only in memory would still be
    // found.
    KeyValueStore reopened;
    reopened.Open(file);
    EXPECT_FALSE(reopened.HasKey("CompleteTutorialKey"));
    const std::filesystem::path copy = folder.Path() / "save.json.cleared-1";
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr(copy.string())));
    EXPECT_EQ(SaveFile(copy).Read(),
              (SavedValues{{"CompleteTutorialKey", 1}, {"Velmora.LevelService.CurrentLevelNumber", "2"}}));
}

TEST_F(DebugOptionsTest, PreferencesThatCannotBeCopiedAreNotCleared) {
    std::filesystem::path file;
    {
        const TempFolder gone;
        // The path outlives the folder, which is deleted at the end of this block, so there is
        // nowhere left to write a copy.
        file = gone.Path() / "save.json";
        Store().Open(file);
        Store().SetInt("CompleteTutorialKey", 1);
        Store().Save();
    }
    DebugOptions::Register();
    Press("ClearPreferences");
    EXPECT_TRUE(Store().HasKey("CompleteTutorialKey"));
    EXPECT_THAT(logWarnings, testing::ElementsAre(testing::HasSubstr("Cannot keep a copy")));
    // Takes the shared store off the vanished path before the test ends.
    Store().Open("/dev/null");
}

}  // namespace
