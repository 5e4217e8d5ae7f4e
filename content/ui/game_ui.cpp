#include <algorithm>
#include <memory>

#include "content/ui/decor.h"
#include "content/ui/panel_templates.h"
#include "content/ui/screens.h"
#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "framework/core/settings.h"
#include "framework/ui/canvas_camera_handler.h"
#include "framework/ui/currency_panel.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "platform/time/clock.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

using namespace ui;

namespace {

/// Long enough for the level to load and hear the start, without which it shows no header text.
constexpr float kAutoStartDelay = 0.6f;
constexpr float kTopRowY = -82;
// The scoreboard lies between an ending's title and its buttons.
constexpr float kEndingTitleY = 465;
constexpr float kEndingButtonsY = -500;
/// Game seconds from its start for which an ending menu that comes in place of another takes no tap.
constexpr float kTapsWaitInPlaceOfAnother = 0.5f;

template <class Service>
Service& AddServiceCanvas(SceneObject& scene, std::string name, Order order) {
    SceneObject& root = AddScreenCanvas(scene, std::move(name), order);
    root.Add<CanvasCameraHandler>();
    return root.Add<Service>();
}

void AddSettingsControl(SceneObject& parent, HomeMenu& home) {
    constexpr float kLeftMargin = 30;
    const Box box{{kLeftMargin + kFingerSize / 2, kTopRowY}, Vec2(kFingerSize), anchor::kTopLeft};
    auto& button = AddButton(parent, "", box, palette::kBlue, "icons/settings");
    BindPress(&button, &home, &HomeMenu::SettingsButtonClicked);
}

HomeMenu& AddHomeMenu(SceneObject& menus) {
    auto& home = AddFadingPanel<HomeMenu>(menus.AddChild("Home Menu"));
    SceneObject& root = home.Object();
    home.autoStartDelay = kAutoStartDelay;
    AddTitleBackdrop(root);
    AddImage(root, "logo", kLogoBox);
    home.backgroundButton = AddBackgroundButton(root);
    home.backgroundButton->GetComponent<Image>()->color.a = 0;
    home.playButton = AddButton(AddPoppingRect(home, "Buttons", {{0, -620}}), "PLAY", {.size = {480, 180}},
                                palette::kGreen, "icons/play");
    AddSettingsControl(root, home);
    for (DefaultButton* button : {home.backgroundButton.Get(), home.playButton.Get()}) {
        button->OnPointerUpEvent.Add(&home, [&home] { home.Disappear(); });
    }
    return home;
}

CurrencyPanelHandler& AddCurrencyCounter(SceneObject& parent) {
    const Box box{{-160, kTopRowY}, {260, 88}, anchor::kTopRight};
    auto& counter = AddFadingPanel<CurrencyPanelHandler>(parent.AddChild("Currency Counter"), box);
    SceneObject& pill = AddPill(counter.Object(), {.size = box.size}, palette::kShade).Object();
    counter.currencyIcon = AddImage(pill, "icons/coin", {{24, 0}, {108, 108}, anchor::kLeft});
    counter.currencyText = AddLabel(pill, "0", {{34, 0}, {164, 76}}, 56);
    const VelmoraSettings* settings = Velmora::GetSettings();
    if (settings != nullptr && !settings->CurrencyScriptables.empty()) {
        counter.currencyScriptable = settings->CurrencyScriptables.front();
    }
    return counter;
}

/// Nothing but its settings control takes presses, so the rest reach the joystick.
void AddGamePlayMenu(SceneObject& menus, HomeMenu& home) {
    auto& menu = AddFadingPanel<GamePlayMenu>(menus.AddChild("Game Play Menu"));
    SceneObject& controls = AddRect(menu.Object(), "Controls");
    AddSettingsControl(controls, home);
    menu.objects = {controls};
    menu.panels = {AddCurrencyCounter(menu.Object())};
}

bool IsAnotherMenuUp(const BaseMenu& menu) {
    const auto* service = Velmora::GetService<MenuService>();
    if (service == nullptr) return false;
    return std::ranges::any_of(service->Menus(), [&menu](const IMenu* each) {
        return each != &menu && (each->IsVisible() || each->IsAppearing());
    });
}

/// Its buttons work only while it stands still, so that a thumb that was reaching for the joystick decides nothing.
/// In the place of another menu it waits a little longer, for a tap meant for a button of the other, which may have
/// stood where one of its own now stands.
template <class Menu>
Menu& AddEndingMenu(SceneObject& menus, std::string name) {
    auto& menu = AddFadingPanel<Menu>(menus.AddChild(std::move(name)));
    AddShade(menu.Object());
    struct Wait {
        double takesTapsFrom = 0;  ///< Game seconds.
        int appearances = 0;       ///< So that a call made for an earlier appearance does nothing.
    };
    auto wait = std::make_shared<Wait>();
    menu.OnPreAppear.Add(&menu, [&menu, wait] {
        menu.SetInteractable(false);
        ++wait->appearances;
        wait->takesTapsFrom = Now() + (IsAnotherMenuUp(menu) ? kTapsWaitInPlaceOfAnother : 0);
    });
    menu.OnPostAppear.Add(&menu, [&menu, wait] {
        const auto takeTaps = [&menu, wait, appearance = wait->appearances] {
            if (wait->appearances == appearance && menu.IsVisible() && !menu.IsDisappearing()) {
                menu.SetInteractable(true);
            }
        };
        const auto left = static_cast<float>(wait->takesTapsFrom - Now());
        if (left <= 0) return takeTaps();
        DelayMethod::DelayConstTime(menu, takeTaps, left);
    });
    menu.OnPreDisappear.Add(&menu, [&menu] { menu.SetInteractable(false); });
    return menu;
}

void AddFailMenu(SceneObject& menus) {
    auto& menu = AddEndingMenu<GameFailMenu>(menus, "Game Fail Menu");
    SceneObject& title = AddPoppingRect(menu, "Title", {{0, kEndingTitleY}});
    AddImage(title, "icons/broken_heart", {{0, 235}, {280, 280}});
    AddRibbon(title, "DEFEATED", Vec2(0), 900, palette::kRed);

    SceneObject& buttons =
        AddRow(AddPoppingRect(menu, "Buttons", {{0, kEndingButtonsY}}), "Row", {.size = {1000, 160}}, 30);
    menu.retryButton = AddButton(buttons, "RETRY", {.size = {460, 160}}, palette::kOrange, "icons/retry");
    menu.reviveButton = AddButton(buttons, "REVIVE", {.size = {460, 160}}, palette::kGreen, "icons/heart");
    // A finished game cannot go on.
    menu.OnPreAppear.Add(&menu, [&menu] {
        const auto* game = Velmora::GetService<GameService>();
        menu.reviveButton->SetActive(game != nullptr && !game->IsGameFinished);
    });
}

void AddWonMenu(SceneObject& menus) {
    auto& menu = AddEndingMenu<GameWonMenu>(menus, "Game Won Menu");
    SceneObject& title = AddPoppingRect(menu, "Title", {{0, kEndingTitleY}});
    AddRays(title, {{0, 225}, {1300, 1300}}, Color(Vec3(palette::kGold), 0.75f));
    for (const float side : {-1.0f, 1.0f}) {
        AddImage(title, "icons/star", {{side * 230, 185}, {200, 200}})
            .Object()
            .SetLocalRotation(Euler({0, 0, side * -18}));
    }
    AddImage(title, "icons/star", {{0, 240}, {280, 280}});
    AddRibbon(title, "VICTORY!", Vec2(0), 900, palette::kBlue);

    SceneObject& buttons = AddPoppingRect(menu, "Buttons", {{0, kEndingButtonsY}});
    menu.priceButton = AddButton(buttons, "NEXT LEVEL", {.size = {700, 170}}, palette::kGreen, "icons/play");
    // The coins of a match stay with it, and a returning player would take the new level's few for a loss.
    AddLabel(buttons, "Every level starts with a fresh purse", {{0, -150}, {1000, 64}}, 48);
}

}  // namespace

void AddGameUI(SceneObject& scene) {
    SceneObject& menus = AddServiceCanvas<MenuService>(scene, "Menus", Order::Menus).Object();
    AddGamePlayMenu(menus, AddHomeMenu(menus));
    AddFailMenu(menus);
    AddWonMenu(menus);

    AddServiceCanvas<TutorialService>(scene, "Tutorials", Order::Tutorials).handTutorialTemplates = TutorialTemplates();
    AddServiceCanvas<FeedbackService>(scene, "Feedback", Order::Feedback).feedbackTemplates = FeedbackTemplates();
    AddServiceCanvas<PopupService>(scene, "Popups", Order::Popups).popupTemplates = PopupTemplates();
}

void ui::CheckPanelTemplates() {
    const auto buildEach = [](const auto& templates) {
        for (const ObjectTemplate& each : templates) each.SampleObject();
    };
    buildEach(TutorialTemplates());
    buildEach(FeedbackTemplates());
    buildEach(PopupTemplates());
}

Template<VelmoraFlowPiece> FlowPieceTemplate(const Sprite* icon) {
    return {"Flow Piece", [icon](SceneObject& root) -> VelmoraFlowPiece& {
                Place(root, {.size = {90, 90}});
                root.Add<Image>().sprite = icon;
                return root.Add<VelmoraFlowPiece>();
            }};
}

}  // namespace content
