/*
 * Builds a demo screen with a sky on one canvas and a grid of buttons on another. The second
 * canvas also carries the components that most buttons call, while a few buttons go to the menu
 * and popup services instead. Besides that, a component on it checks every frame whether the
 * in-game menu has to be brought up.
 */
#include "content/ui/decor.h"
#include "content/ui/screens.h"
#include "framework/core/game_service.h"
#include "framework/ui/example_service.h"
#include "framework/ui/level_canvas_handler.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "framework/ui/popups.h"
#include "framework/ui/styled_log.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

using namespace ui;

namespace {

constexpr int kColumns = 4;
constexpr int kAmount = 100;
const Vec2 kButtonSize{250, kFingerSize};
// The step from one button to the next, which leaves gaps of 12 between columns and 10 between
// rows.
const Vec2 kCellSize{262, kFingerSize + 10};
/// High enough for the last of five rows to stay clear of the screen's edge.
constexpr float kFirstRowY = 660;

/// Brings up the in-game menu, with its counter, whenever a started game shows no menu. In a match the level does that.
class InGameMenuKeeper final : public Component {
private:
    void EachFrame() override {
        // Menus on their way in or out count as showing, so that the keeper does not bring up its
        // own in the middle of a change from one menu to another.
        const auto shows = [](const IMenu* menu) {
            return menu->IsVisible() || menu->IsAppearing() || menu->IsDisappearing();
        };
        if (game->GetCurrentGameState() != GameState::Ready && std::ranges::none_of(menus->Menus(), shows)) {
            menus->Show<GamePlayMenu>();
        }
    }

    CachedService<GameService> game;
    CachedService<MenuService> menus;
};

}  // namespace

void AddDemoUI(SceneObject& scene) {
    AddSky(AddScreenCanvas(scene, "Backdrop", Order::Joystick));
    SceneObject& canvas = AddScreenCanvas(scene, "Demo", Order::Hud);
    canvas.Add<InGameMenuKeeper>();
    canvas.Add<LevelCanvasHandler>();  // Fades the buttons out when the game ends.
    auto& demo = canvas.Add<ExampleService>();
    auto& styledLog = canvas.Add<Example>();

    int count = 0;
    // `action` is either a member function of `owner` or a lambda, hence the open types. The
    // shared `count` makes the order of the calls below the order on the screen.
    const auto add = [&](const std::string& label, Color color, auto* owner, auto action) {
        // Columns are centred on 0 and rows go downwards. The first button gets (-1.5, 0), which
        // is 393 to the left of the middle; the sixth, with a count of 5, gets (-0.5, -1). The row
        // relies on the integer division.
        const Vec2 cell(count % kColumns - (kColumns - 1) / 2.0f, -(count / kColumns));
        const Box box{Vec2(0, kFirstRowY) + cell * kCellSize, kButtonSize, anchor::kBottom};
        BindPress(&AddButton(canvas, label, box, color), owner, action);
        ++count;
    };
    add("Show slide", palette::kBlue, &demo, &ExampleService::ShowSlideTutorial);
    add("Show hold", palette::kBlue, &demo, &ExampleService::ShowTapAndHoldHandTutorial);
    add("Show tap", palette::kBlue, &demo, &ExampleService::ShowTapTutorial);
    add("Show eight", palette::kBlue, &demo, &ExampleService::ShowEightSlideTutorial);
    add("Hide slide", palette::kSlate, &demo, &ExampleService::HideSlideTutorial);
    add("Hide hold", palette::kSlate, &demo, &ExampleService::HideTapAndHoldHandTutorial);
    add("Hide tap", palette::kSlate, &demo, &ExampleService::HideTapTutorial);
    add("Hide eight", palette::kSlate, &demo, &ExampleService::HideEightSlideTutorial);
    // These lambdas hold `demo` by reference. It is a component of the same canvas that the
    // buttons are added to.
    add("Count up", palette::kOrange, &demo, [&demo] { demo.AddCurrency(kAmount); });
    add("Coin flow", palette::kOrange, &demo, [&demo] { demo.AddCurrencyWhileDefaultFlow(kAmount); });
    add("Coin burst", palette::kOrange, &demo, [&demo] { demo.AddCurrencyWhileCustomFlow(kAmount); });
    add("Styled log", palette::kPurple, &styledLog, &Example::Test);
    add("Pop text", palette::kPurple, &demo, &ExampleService::ShowTextFeedBack);
    add("Pop emoji", palette::kPurple, &demo, &ExampleService::ShowEmojiFeedBack);
    // The service is looked up when the button is pressed, not while the screen is being built.
    add("Home menu", palette::kPurple, &demo, [] { Velmora::GetService<MenuService>()->Show<HomeMenu>(); });
    add("No internet", palette::kPurple, &demo, [] { Velmora::GetService<PopupService>()->Show<NoInternetPopup>(); });
    // Sixteen buttons fill four rows, so skipping cell 16 puts the last two in cells 17 and 18,
    // the middle columns at -0.5 and 0.5. A button added above would shift them, and this step
    // would have to change with it.
    ++count;  // Centres the last row.
    add("Win", palette::kGreen, &demo, &ExampleService::WinGame);
    add("Fail", palette::kRed, &demo, &ExampleService::FailGame);
}

}  // namespace content
