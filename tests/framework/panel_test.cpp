/*
 * Drives panels through their appear and disappear sequences and checks the state in which they
 * come to rest, then does the same through the registry and the services that create and show
 * panels. Time moves only when a test asks for it, by frames with Step or by seconds with Run, so
 * an expectation belongs to a known moment of a sequence. Panels with effects are built through
 * OnScreen, which keeps their object inactive until the parts are in place.
 */
#include "framework/ui/feedback.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/menus.h"
#include "framework/ui/popups.h"
#include "tests/framework/ui_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

// Writes its hooks into the same list that tests append to from event callbacks, so one trace
// shows the order of both.
class TracingPanel final : public BasePanel {
public:
    std::vector<std::string> trace;

private:
    void PreAppear() override { trace.emplace_back("pre hook"); }
    void PostAppear() override { trace.emplace_back("post hook"); }
};

class PanelTest : public UITest {
protected:
    // At rest no sequence runs, and the visibility, canvas, raycast blocking and opacity agree.
    // The opacity is compared exactly, so a fade that stops just short of its end fails.
    static void ExpectAtRest(const BasePanel& panel, bool isShown) {
        EXPECT_FALSE(panel.IsAppearing() || panel.IsDisappearing());
        EXPECT_EQ(panel.IsVisible(), isShown);
        EXPECT_EQ(panel.GetCanvas()->IsEnabled(), isShown);
        EXPECT_EQ(panel.GetOpacityGroup()->blocksRaycasts, isShown);
        EXPECT_EQ(panel.GetOpacityGroup()->alpha, isShown ? 1 : 0);
    }

    PanelService& registry = *Velmora::GetService<PanelService>();
};

TEST_F(PanelTest, BarePanelIsVisibleAfterTwoFramesWithHooksAroundCallbacks) {
    auto& panel = screen.AddChild("Panel").Add<TracingPanel>();
    panel.OnPreAppear.Add(&probe, [&] { panel.trace.emplace_back("pre callback"); });
    panel.OnPostAppear.Add(&probe, [&] { panel.trace.emplace_back("post callback"); });
    panel.Appear();
    // A repeated call during the sequence must not start it again: the trace below holds each hook
    // once.
    panel.Appear();
    Step();
    EXPECT_FALSE(panel.IsVisible());
    Step();
    EXPECT_TRUE(panel.IsVisible());
    // The order is mirrored: the hook precedes the callbacks on the way in and follows them at the
    // end.
    EXPECT_THAT(panel.trace, ElementsAre("pre hook", "pre callback", "post callback", "post hook"));
}

TEST_F(PanelTest, PassesItsTimingOnToEffectsAndChildrenAndWaitsForThem) {
    auto& child = OnScreen(AddPanel<TracingPanel>);
    auto& parent = screen.AddChild("Parent").Add<TracingPanel>();
    parent.panels = {child};
    std::vector<bool> parentIsBusy;
    child.OnPreAppear.Add(&probe, [&] { parentIsBusy.push_back(parent.IsAppearing()); });
    child.OnPreDisappear.Add(&probe, [&] { parentIsBusy.push_back(parent.IsDisappearing()); });
    parent.Appear(1, 0.5f);
    // The delay is 1 second and the fade 0.5, so 1.25 is halfway through the fade and the opacity
    // is near 0.5. Another 0.35 passes the end at 1.5.
    Run(1.25);
    EXPECT_NEAR(child.GetOpacityGroup()->alpha, 0.5f, 0.05f);
    EXPECT_FALSE(parent.IsVisible());
    Run(0.35);
    EXPECT_TRUE(parent.IsVisible());
    ExpectAtRest(child, true);
    parent.Disappear();
    // The parent already counts as busy when its child's events fire, in both directions.
    EXPECT_THAT(parentIsBusy, ElementsAre(true, true));
}

TEST_F(PanelTest, EndsInTheDirectionStartedLast) {
    auto& panel = OnScreen(AddPanel<TracingPanel>);
    for (const int frames : {0, 1, 2, 8, 15, 16}) {
        SCOPED_TRACE(frames);
        // Rounds end with the panel shown, so from the second one on this call meets a panel that
        // is already there. With 0 frames the reversal follows within the same frame.
        panel.Appear();
        Step(frames);
        panel.Disappear();
        Run(0.5);
        ExpectAtRest(panel, false);

        panel.Disappear();
        Step(frames);
        panel.Appear();
        Run(0.5);
        ExpectAtRest(panel, true);
    }

    // The listener restarts the panel from inside the end of its own disappearance, and the
    // restart has to win.
    panel.OnPostDisappear.Add(&probe, [&] { panel.Appear(); });
    panel.Disappear();
    Run(1);
    ExpectAtRest(panel, true);
}

TEST_F(PanelTest, DeactivationEndsASequenceAndLeavesThePanelUsable) {
    auto& panel = OnScreen(AddPanel<TracingPanel>);
    panel.Appear();
    panel.SetActive(false);
    panel.Appear();
    Run(1);
    // The single entry comes from the first call: deactivation cut that sequence off before its
    // post hook, and the call on the inactive panel did nothing.
    EXPECT_THAT(panel.trace, ElementsAre("pre hook"));
    panel.SetActive();
    panel.Appear();
    Run(0.5);
    ExpectAtRest(panel, true);
}

TEST_F(PanelTest, ScaleEffectOnAnotherObjectStartsAtItsChosenEnd) {
    Ref<SceneObject> card;
    auto& panel = OnScreen([&](SceneObject& object) -> TracingPanel& {
        auto& effect = AddPart<ScalePanelExtension>(object);
        effect.isVisibleAtStart = true;
        effect.appearScale = Vec3(2);
        // The effect sits on a child of the panel's object, so the child is remembered to read its
        // scale later.
        card = effect.Object();
        auto& added = object.Add<TracingPanel>();
        // The same effect is listed twice, and the wait below must still end.
        added.extensions = {effect, effect};
        return added;
    });
    EXPECT_EQ(card->LocalScale(), Vec3(2));
    panel.Disappear();
    ASSERT_TRUE(RunUntil([&] { return !panel.IsDisappearing(); }));
    EXPECT_EQ(card->LocalScale(), Vec3(0));
}

TEST_F(PanelTest, HiddenPanelsOlderTimerStillFires) {
    auto& panel = OnScreen(AddPanel<HiddenPanel>);
    panel.Appear();
    Run(6);
    // This call at 6 seconds does not restart the countdown. The panel is still shown at 10.2 and
    // gone by 10.7, which only the timer of the first call explains.
    panel.Appear();
    Run(4.2);
    ExpectAtRest(panel, true);
    Run(0.5);
    ExpectAtRest(panel, false);
}

TEST_F(PanelTest, RegistryAnswersWithTheNewestLivingPanel) {
    // The first template builds another type, so creation has to pick by panel type and not by
    // place.
    registry.PanelTemplates = {{"Other", AddPanel<HiddenPanel>}, {"Wanted", AddPanel<TracingPanel>}};
    auto* older = registry.Create<TracingPanel>();
    auto* newer = registry.Create<TracingPanel>();
    // Adding a registered panel again must neither list it twice nor make it the newest.
    registry.Add(*older);
    registry.Show<TracingPanel>();
    Run(0.5);
    EXPECT_TRUE(newer->IsVisible() && registry.IsVisible<TracingPanel>() && registry.IsAnyVisible());

    // Destruction shows in the registry after the next frame. The older panel that remains was not
    // shown, so nothing is visible.
    newer->Object().Destroy();
    Step();
    EXPECT_THAT(registry.Panels(), ElementsAre(older));
    EXPECT_FALSE(registry.IsAnyVisible());
}

TEST_F(PanelTest, MissingTemplatesGiveNothingAndOnlyTheTypedServicesComplain) {
    EXPECT_EQ(registry.Create<HiddenPanel>(), nullptr);
    EXPECT_THAT(logLines, testing::IsEmpty());
    screen.Add<PopupService>().Show<SettingsPopup>();
    EXPECT_EQ(screen.Add<FeedbackService>().Create<TextFeedback>(), nullptr);
    EXPECT_EQ(screen.Add<TutorialService>().Create<TapHandTutorial>(), nullptr);
    // One error for each of the three services; the registry itself returned null without a log
    // line.
    EXPECT_EQ(logErrors.size(), 3U);
}

TEST_F(PanelTest, ShowingAMenuHidesOnlyTheVisibleMenus) {
    auto& menus = screen.Add<MenuService>();
    auto& play = OnScreen(AddPanel<GamePlayMenu>);
    auto& won = OnScreen(AddPanel<GameWonMenu>);
    auto& fail = OnScreen(AddPanel<GameFailMenu>);
    auto& notAMenu = OnScreen(AddPanel<TracingPanel>);
    notAMenu.Appear();
    menus.Show<GamePlayMenu>();
    Run(0.5);
    // With false as the last argument the menus already on screen are left alone.
    menus.Show<GameFailMenu>({}, {}, false);
    EXPECT_FALSE(play.IsDisappearing());
    menus.Show<GameWonMenu>();
    Run(0.5);
    ExpectAtRest(play, false);
    ExpectAtRest(fail, true);  // It was still appearing.

    // The failure menu has finished appearing by now, so this second call hides it, while the
    // requested menu stays although it is visible too.
    menus.Show<GameWonMenu>();
    Run(0.5);
    ExpectAtRest(won, true);
    ExpectAtRest(fail, false);
    ExpectAtRest(notAMenu, true);
}

}  // namespace
