/*
 * Opens popups through the popup service, presses their buttons and checks what is left on screen
 * and what changed on the device. Popups come from the templates that the fixture registers, and
 * they are followed through references that turn empty once the popup is destroyed. Two further
 * tests cover the buttons themselves: their feedback on a press and their counting text.
 */
#include "framework/ui/popups.h"

#include "framework/services/haptic_service.h"
#include "platform/device/device.h"
#include "tests/framework/ui_fixture.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

class PopupTest : public UITest {
protected:
    // The popup service is a member with an initializer, so it exists before this body hands it
    // the templates.
    PopupTest() {
        screen.Add<HapticService>();
        popups.popupTemplates = {{"Settings", BuildSettings}, {"No Internet", AddPanel<NoInternetPopup>}};
    }

    // The two children stand for the states of the toggle; tests read the state from which of them
    // is active.
    static ToggleButton& AddToggle(SceneObject& parent) {
        auto& toggle = AddPart<ToggleButton>(parent);
        toggle.onPanel = toggle.Object().AddChild("On");
        toggle.offPanel = toggle.Object().AddChild("Off");
        return toggle;
    }

    static SettingsPopup& BuildSettings(SceneObject& root) {
        auto& popup = AddPanel<SettingsPopup>(root);
        popup.backgroundButton = AddPart<DefaultButton>(root);
        popup.escapeButton = AddPart<DefaultButton>(root);
        popup.soundButton = AddToggle(root);
        popup.hapticButton = AddToggle(root);
        return popup;
    }

    // Returns the popup just shown, even if an older one of the same type is still open. A test
    // can ask the Ref whether the popup still exists, where a plain reference would dangle.
    template <class Popup>
    Ref<Popup> Open() {
        popups.Show<Popup>();
        return popups.Get<Popup>();
    }

    PopupService& popups = screen.Add<PopupService>();
};

TEST_F(PopupTest, EachShowMakesAPopupThatIsGoneOnceClosed) {
    const auto first = Open<SettingsPopup>();
    const auto second = Open<SettingsPopup>();
    Run(0.5);
    Press(second->escapeButton);
    Run(0.5);
    // Closing destroys the popup instead of hiding it, and the older one of the same type is
    // unaffected.
    EXPECT_FALSE(second);
    EXPECT_TRUE(popups.IsVisible<SettingsPopup>());
    Press(first->backgroundButton);
    Run(0.5);
    EXPECT_TRUE(popups.Popups().empty());
}

TEST_F(PopupTest, SettingsOpenShowingWhatWasSwitchedBefore) {
    // The second round opens a new popup and expects it to show the switches as the first round
    // left them: pressed once, so off. Pressing them again turns sound and haptics back on.
    for (const bool wasOn : {true, false}) {
        const auto popup = Open<SettingsPopup>();
        for (ToggleButton* toggle : {popup->soundButton, popup->hapticButton}) {
            EXPECT_EQ(toggle->onPanel->IsActive(), wasOn);
            EXPECT_EQ(toggle->offPanel->IsActive(), !wasOn);
            Press(toggle);
        }
        EXPECT_EQ(Device().audioVolume, wasOn ? 0 : 1);
        EXPECT_EQ(Haptics().isEnabled, !wasOn);
    }
}

TEST_F(PopupTest, NoInternetPopupStaysUntilTheNetworkIsBack) {
    bool isReachable = false;
    Device().isNetworkReachable = [&] { return isReachable; };
    const auto popup = Open<NoInternetPopup>();
    Run(3);
    EXPECT_TRUE(popups.IsAnyVisible());
    // Nothing is pressed: the popup has to notice the change by itself and be gone within a
    // second.
    isReachable = true;
    Run(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, ButtonThatIsNotInteractableBuzzesButRaisesNothing) {
    auto& button = AddPart<DefaultButton>(screen);
    int buzzes = 0;
    int events = 0;
    Haptics().OnVibration.Add(&probe, [&] { ++buzzes; });
    for (Event<>* event : {&button.OnPointerDownEvent, &button.OnPointerUpEvent, &button.OnPointerClickEvent}) {
        event->Add(&probe, [&] { ++events; });
    }
    for (const bool isInteractable : {true, false}) {
        button.SetInteractable(isInteractable);
        // The press scales and buzzes in both rounds, giving 2 buzzes. The three events are raised
        // only while the button is interactable, giving 3.
        Press(&button);
        // Leaves the press animation time to reach its final scale.
        Run(0.25);
        EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.95f);
        button.WhenPointerReleased({});
        button.WhenPointerClicked({});
    }
    EXPECT_EQ(buzzes, 2);
    EXPECT_EQ(events, 3);
}

TEST_F(PopupTest, ButtonCountsFromTheNumberThatItShows) {
    auto& button = OnScreen([](SceneObject& object) -> DefaultButton& {
        AddPart<Text>(object).text = "1,000";
        return object.Add<DefaultButton>();
    });
    const std::string& text = button.GetComponentInChildren<Text>()->text;
    button.SetText(1002, 1);
    Step();
    // The count starts from the shown 1,000, read with its separator. One frame of a one-second
    // count to 1,002 adds less than a whole unit, whereas a count from 0 would be far below.
    EXPECT_EQ(text, "1,000");
    Run(1);
    EXPECT_EQ(text, "1,002");
}

}  // namespace
