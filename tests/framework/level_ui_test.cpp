/*
 * Checks the home menu, level label, header texts and step dots against a running game service.
 * The constructor creates the records and the services, and the level's template calls
 * BuildLevel() when the level is spawned, which fills `canvas`, `label`, `steps` and `miniGames`.
 * Tests then start the game or complete mini-games by hand and let time run, since headers, dots
 * and the canvas change through animations. `starts` counts the changes to the playing state.
 */
#include "framework/core/data_service.h"
#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "framework/services/remote_event_service.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/level_canvas_handler.h"
#include "framework/ui/level_indicators.h"
#include "framework/ui/menus.h"
#include "tests/framework/ui_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

/// A game whose one level has three mini-games, the second without a header text.
class LevelUITest : public UITest {
protected:
    LevelUITest() {
        auto& record = Records().Create<TemplateLevel>("Level");
        record.HeaderText = "Level";
        // The template keeps `this` and runs when the level is made, so the members that
        // BuildLevel() sets are null or empty until then.
        record.Template = {"Level", [this](SceneObject& root) { BuildLevel(root); }};
        for (const std::string id : {"First", "Second", "Third"}) {
            auto& miniGame = Records().Create<DefaultMiniGame>(id);
            miniGame.MiniGameID = id;
            // The second record keeps its default header text, which lets a test see that no
            // header comes up for it.
            if (id != "Second") miniGame.HeaderText = id;
            record.MiniGames.push_back(&miniGame);
        }
        auto& levels = Records().Create<LevelSet>("Levels");
        levels.Levels = {&record};
        Records().Create<VelmoraSettings>(VelmoraSettings::kName).InitialScene = {"Game.scene"};
        Scenes().Register("Game.scene", [](SceneObject&) {});

        game = OnScreen([&](SceneObject& object) -> GameService& {
            object.Add<MenuService>();
            object.Add<TutorialService>().handTutorialTemplates = {{"Header", AddPanel<HeaderTextTutorial>}};
            object.Add<DataService>();
            object.Add<RemoteEventService>();
            object.Add<SceneService>();
            object.Add<LevelService>().LevelSet = &levels;
            return object.Add<GameService>();
        });
        // The comparison adds 1 for Playing and 0 for other states.
        game->OnGameStateChanged.Add(&probe, [this](GameState state) { starts += state == GameState::Playing; });
    }

    void BuildLevel(SceneObject& root) {
        root.Add<TemplateLevelHandler>();
        for (const char* id : {"First", "Second", "Third"}) {
            // Handlers are stored in the order of the records, so miniGames[1] belongs to
            // "Second". The id set on the next line is what ties a handler to its record.
            miniGames.push_back(&root.AddChild(id).Add<DefaultMiniGameHandler>());
            miniGames.back()->miniGameID = id;
        }
        SceneObject& ui = root.AddChild("Canvas");
        canvas = ui.Add<Canvas>();
        ui.Add<LevelCanvasHandler>();
        // The header test expects the header at this same position, (0, 330), which shows that it
        // was placed by this marker.
        ui.AddChild("Header", {0, 330, 0}).Add<HeaderTextTutorialPosition>();
        label = ui.Add<LevelIndicatorHandler>().levelText = AddPart<Text>(ui);
        steps = AddPart<StepPanel>(ui);
        steps->stepItemImageTemplate = {"Dot",
                                        [](SceneObject& dot) -> StepItemImage& { return dot.Add<StepItemImage>(); }};
        steps->stepLineImageTemplate = {"Line",
                                        [](SceneObject& line) -> StepLineImage& { return line.Add<StepLineImage>(); }};
    }

    // Both buttons are set so that a test can press either one. With `autoStartGame` false the
    // menu waits for a press.
    HomeMenu& AddHomeMenu(bool autoStartGame) {
        return OnScreen([&](SceneObject& object) -> HomeMenu& {
            auto& home = AddPanel<HomeMenu>(object);
            home.autoStartGame = autoStartGame;
            home.playButton = AddPart<DefaultButton>(object);
            home.backgroundButton = AddPart<DefaultButton>(object);
            return home;
        });
    }

    // Reads the dots from the panel's objects on each call, so the result reflects their states at
    // that moment.
    std::vector<StepState> Dots() const {
        std::vector<StepState> states;
        for (const auto* dot : steps->Object().GetComponentsInChildren<StepItemImage>())
            states.push_back(dot->CurrentState);
        return states;
    }

    std::vector<HeaderTextTutorial*> Headers() const { return screen.GetComponentsInChildren<HeaderTextTutorial>(); }

    Ref<GameService> game;
    Ref<Canvas> canvas;
    Ref<Text> label;
    Ref<StepPanel> steps;
    std::vector<DefaultMiniGameHandler*> miniGames;
    int starts = 0;
};

TEST_F(LevelUITest, HomeMenuStartsTheGameByItselfThoughItIsHidden) {
    const HomeMenu& home = AddHomeMenu(true);
    // After five steps the menu is already on its way out, yet the game has not started; the start
    // comes within the following second.
    Step(5);
    EXPECT_TRUE(home.IsDisappearing());
    EXPECT_EQ(starts, 0);
    Run(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(LevelUITest, PressesStartTheGameOnceAndCancelTheAutomaticStart) {
    HomeMenu& home = AddHomeMenu(true);
    Step();
    Press(home.playButton);
    EXPECT_EQ(starts, 1);
    // The menu was used a moment ago, so this press on its other button must not start the game a
    // second time.
    Press(home.backgroundButton);
    AddHomeMenu(false);
    // The automatic start came within about a second in the test above, so a start that had not
    // been cancelled would show up in the count here.
    Run(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(LevelUITest, LabelCountsFromOne) {
    // Level numbers count from zero, so number 4 is shown as "LEVEL 5".
    Velmora::GetService<LevelService>()->SetCurrentLevelNumber(4);
    Step();
    EXPECT_EQ(label->text, "LEVEL 5");
}

TEST_F(LevelUITest, HeadersAndDotsFollowTheMiniGamesAndTheWinFadesTheCanvas) {
    using enum StepState;
    // Three mini-games give three dots with two lines between them, 3 + 2 = 5 children.
    EXPECT_EQ(steps->Object().Children().size(), 5U);
    steps->Appear();
    game->StartGame();
    Run(0.5);
    ASSERT_EQ(Headers().size(), 1U);
    EXPECT_EQ(Headers()[0]->Text, "First");
    EXPECT_EQ(Headers()[0]->GetUIRect()->AnchoredPosition(), Vec2(0, 330));
    EXPECT_THAT(Dots(), ElementsAre(Playing, InComplete, InComplete));

    miniGames[0]->CompleteMiniGame(false);
    Run(0.5);
    // The first header has gone, and none replaces it because the second mini-game has no text.
    // The dots still move on.
    EXPECT_TRUE(Headers().empty());
    EXPECT_THAT(Dots(), ElementsAre(Complete, Playing, InComplete));

    miniGames[1]->CompleteMiniGame(false);
    miniGames[2]->CompleteMiniGame(false);
    // Completing the last mini-game wins the level, but the canvas stays enabled while it fades
    // and is switched off at the end.
    EXPECT_TRUE(canvas->IsEnabled());
    Run(0.5);
    EXPECT_TRUE(Headers().empty());
    EXPECT_THAT(Dots(), testing::Each(Complete));
    EXPECT_FALSE(canvas->IsEnabled());
}

using StepDotTest = UITest;

TEST_F(StepDotTest, DotMadeCurrentAgainPunchesAfreshAndComesToRest) {
    auto& dot = AddPart<StepItemImage>(screen);
    dot.SetState(StepState::Playing);
    Run(0.2);
    // This comes 0.2 seconds into the first punch. At 0.1 seconds into the new one the scale must
    // still be off 1, and 0.3 seconds later exactly 1, so that overlapping punches leave no
    // lasting change in size.
    dot.SetState(StepState::Playing);
    Run(0.1);
    EXPECT_NE(dot.Object().LocalScale(), Vec3(1));
    Run(0.3);
    EXPECT_EQ(dot.Object().LocalScale(), Vec3(1));
}

}  // namespace
