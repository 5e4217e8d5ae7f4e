/*
 * Tests which level is chosen for a number, how a level runs its mini-games, and how template
 * levels are made and destroyed. Each group describes its levels briefly, mostly as strings of
 * letters, and then starts the loop from the shared fixture. Choice tests join the names of the
 * chosen levels into a string, while mini-game tests let listeners write a `story` of events, so
 * that one comparison covers both order and count.
 */
#include <climits>

#include <fmt/core.h>

#include "platform/random.h"
#include "tests/framework/game_loop_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

class LevelChoiceTest : public GameLoopTest {
protected:
    /// One level for each letter; those in upper case repeat.
    void StartWith(std::string_view letters) {
        // `{letter}` makes a name of one character, so the names joined by Choices() can be read
        // letter by letter.
        for (const char letter : letters) AddLevel({letter}).CanRepeat = std::isupper(letter) != 0;
        StartUp();
    }

    // Picks a level for `count` successive numbers without playing any. INT_MAX is usable as
    // `firstNumber` with a count of 1, as nothing is added to it.
    static std::string Choices(int firstNumber, int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            Levels().SetCurrentLevelNumber(firstNumber + i);
            Levels().SetCurrentLevel();
            names += Levels().CurrentLevel->name;
        }
        return names;
    }
};

TEST_F(LevelChoiceTest, SetWithoutRepeatableLevelsCycles) {
    StartWith("abc");
    EXPECT_EQ(Choices(0, 7), "abcabca");
}

TEST_F(LevelChoiceTest, OnlyRepeatableLevelComesForEver) {
    StartWith("aBc");
    // Numbers 0 to 2 go through the whole set once; from 3 on, just the repeatable level is left
    // to choose from.
    EXPECT_EQ(Choices(0, 6), "aBcBBB");
    EXPECT_EQ(Choices(INT_MAX, 1), "B");
}

TEST_F(LevelChoiceTest, EachRoundOfRepeatsShufflesTheHalvesByItsOwnSeed) {
    StartWith("aBCDEF");
    // A copy of the shared generator, compared at the end to show that choosing levels draws
    // nothing from it.
    const Random before = GameRandom();
    EXPECT_EQ(Choices(0, 6), "aBCDEF");
    for (int round = 0; round < 10; ++round) {
        // The first half has two levels and keeps its order; the second has three and takes one draw.
        std::string secondHalf = "DEF";
        // Round 1 uses the seed 1 * 17 + 23454 = 23471. A draw of 0 turns "DEF" into "FED", 1
        // gives "DFE", and 2 swaps the last letter with itself.
        std::swap(secondHalf[2], secondHalf[Random(round * 17 + 23454).Range(0, 3)]);
        // The first pass takes numbers 0 to 5 and a round has five repeatable levels, so round 2
        // begins at 6 + 2 * 5 = 16.
        EXPECT_EQ(Choices(6 + round * 5, 5), "BC" + secondHalf) << "round " << round;
    }
    EXPECT_EQ(GameRandom(), before);
}

class MiniGamesTest : public GameLoopTest {
protected:
    /// A level with a record for each letter of `recordIds` and a handler for each of `handlerIds`.
    void StartWith(std::string_view recordIds, const std::string& handlerIds) {
        // `handlerIds` is copied into the builder, which runs when the level's scene loads. The
        // handlers are thus found in `handlers` after StartUp().
        SceneLevel& level = AddLevel("Steps", [this, handlerIds](SceneObject& root) {
            for (const char id : handlerIds) {
                handlers[id] = &root.AddChild("Step").Add<DefaultMiniGameHandler>();
                handlers[id]->miniGameID = {id};
            }
        });
        for (const char id : recordIds) {
            // A record the test has already set up under this letter is kept, otherwise a default
            // one is made. Map elements do not move on insertion, so the pointer put into the
            // level stays valid.
            records[id].MiniGameID = {id};
            level.MiniGames.push_back(&records[id]);
        }
        StartUp();

        // Listeners can be added just after StartUp(), because the handler exists once the level's
        // scene is built.
        ILevelHandler& handler = *level.LevelHandler;
        handler.OnLevelStart.Add(&probe, [this] { story += "start "; });
        handler.OnMiniGameStart.Add(&probe, [this](int index, IMiniGameHandler& step) {
            story += fmt::format("{}{} ", index, step.MiniGameID());
        });
        handler.OnLevelComplete.Add(&probe, [this](int, auto&, bool isFail) { story += isFail ? "failed" : "done"; });
    }

    std::string ActiveHandlers() const {
        std::string ids;
        // The map is sorted by letter, so the result does not depend on the order in which
        // handlers were made.
        for (const auto& [id, handler] : handlers) {
            if (handler->IsActive()) ids += id;
        }
        return ids;
    }

    std::map<char, DefaultMiniGame> records;
    std::map<char, DefaultMiniGameHandler*> handlers;
    std::string story;
};

TEST_F(MiniGamesTest, RunInTheOrderOfTheRecordsAndWinTheGame) {
    records['A'].IsActiveOnComplete = true;
    records['C'].IsActiveOnInit = true;
    // The handlers are made in another order than the records, and X has no record. The level must
    // follow the records and leave X out.
    StartWith("ABC", "CXBA");
    EXPECT_EQ(ActiveHandlers(), "AC");

    Game().StartGame();
    Game().StartGame();
    handlers['A']->CompleteMiniGame(false);
    // A second completion of A must not also complete B, which has started by now; "1B" appears
    // once in the story and B is still active below.
    handlers['A']->CompleteMiniGame(false);
    // A stays up through IsActiveOnComplete, B is playing, and C has been up since the start
    // through IsActiveOnInit. B has neither flag and goes when it completes.
    EXPECT_EQ(ActiveHandlers(), "ABC");
    handlers['B']->CompleteMiniGame(false);
    EXPECT_EQ(ActiveHandlers(), "AC");
    handlers['C']->CompleteMiniGame(false);
    // The level is already won, so this late failure must change neither the story nor the state.
    Levels().CurrentLevelHandler->CompleteLevel(true);

    EXPECT_EQ(story, "start 0A 1B 2C done");
    EXPECT_EQ(Game().GetCurrentGameState(), GameState::Won);
}

TEST_F(MiniGamesTest, FailedOneFailsTheGameAtOnce) {
    StartWith("AB", "AB");
    Game().StartGame();
    handlers['A']->CompleteMiniGame(true);
    EXPECT_EQ(story, "start 0A failed");
    EXPECT_EQ(Game().GetCurrentGameState(), GameState::Failed);
}

TEST_F(MiniGamesTest, RecordWithoutAHandlerLeavesTheLevelOpen) {
    // B has a record but no handler. After A the level can neither start B nor count as complete,
    // so the story ends at "0A".
    StartWith("AB", "A");
    Game().StartGame();
    handlers['A']->CompleteMiniGame(false);
    EXPECT_EQ(story, "start 0A ");
    EXPECT_FALSE(Game().IsGameFinished);
}

TEST_F(MiniGamesTest, CameraSetUpIsLiveOnlyWhileItsMiniGamePlays) {
    StartWith("A", "A");
    auto& camera = Stage().AddChild("Camera").Add<VirtualCamera>();
    // Switched off first, so that finding it enabled after the start proves the mini-game did it.
    camera.SetEnabled(false);
    handlers['A']->virtualCamera = camera;
    Game().StartGame();
    EXPECT_TRUE(camera.IsEnabled());
    handlers['A']->CompleteMiniGame(false);
    EXPECT_FALSE(camera.IsEnabled());
}

using TemplateLevelTest = GameLoopTest;

TEST_F(TemplateLevelTest, IsMadeUnderTheLevelServiceAndDestroyedOnUnload) {
    auto& level = Records().Create<TemplateLevel>("Template");
    level.Template = {"Level", [](SceneObject& root) { root.Add<TemplateLevelHandler>(); }};
    levelSet.Levels = {&level};
    StartUp();
    ASSERT_NE(level.SpawnedLevelObject(), nullptr);
    EXPECT_EQ(level.SpawnedLevelObject()->Parent(), &Levels().Object());

    Game().StartGame();
    level.LevelHandler->CompleteLevel(false);
    // The template handler writes these messages to the error log, and their order shows that it
    // is initialised before it is started and completed.
    EXPECT_THAT(logErrors, ElementsAre("INIT!", "Level Started!", "Level Completed!"));

    level.UnloadLevel();
    // The step gives the unloaded object time to be destroyed before the level is asked for it
    // again.
    Step();
    EXPECT_EQ(level.SpawnedLevelObject(), nullptr);
}

TEST_F(TemplateLevelTest, HandlerOfAnotherKindRunsWithoutALevel) {
    auto& level = Records().Create<TemplateLevel>("Template");
    // BareLevelHandler is made for SceneLevel, but this record is a TemplateLevel. Level() is
    // therefore null, and the handler must still start.
    level.Template = {"Level", [](SceneObject& root) { root.Add<BareLevelHandler>(); }};
    levelSet.Levels = {&level};
    StartUp();
    Game().StartGame();
    EXPECT_EQ(Levels().CurrentLevelHandler->Level(), nullptr);
    EXPECT_TRUE(Levels().CurrentLevelHandler->IsStarted);
}

}  // namespace
