/*
 * Builds the settings popup and the no-internet popup, and hands out their builders as named
 * templates. Both put a fading panel on the given root, then call a card helper that adds the
 * shade, the plate and the title, and fill the card it returns.
 */
#include "content/ui/decor.h"
#include "content/ui/panel_templates.h"
#include "framework/ui/popups.h"

using namespace platform;
using namespace VelmoraGames;

namespace content::ui {

namespace {

constexpr float kCardWidth = 860;

/// A titled card over a shade that closes the popup.
SceneObject& AddCard(BasePopup& popup, std::string title, float height) {
    popup.backgroundButton = AddBackgroundButton(popup.Object());
    SceneObject& card = AddPoppingRect(popup, "Card", {.size = {kCardWidth, height}});
    // Taking input here keeps a press on the card from reaching the background button behind it,
    // which would close the popup.
    AddPlate(card, Fill(), palette::kCream).takesInput = true;
    // Centred on the card's top edge: a card 740 high puts the ribbon at y = 370.
    AddRibbon(card, std::move(title), {0, height / 2}, 700, palette::kBlue);
    return card;
}

constexpr Vec2 kSwitchSize{260, kFingerSize};
/// The knob stands out of its track a little.
constexpr float kKnobSize = kFingerSize + 4;

SceneObject& AddSwitchFace(SceneObject& toggle, bool isOn) {
    constexpr float kInset = 7;
    const float side = isOn ? 1 : -1;
    // Half the track's height less the inset, 132 / 2 - 7 = 59. It has to be passed on, because
    // the face stretches and its box holds only the negative margin, from which no radius can be
    // derived.
    constexpr float kRoundness = kSwitchSize.y / 2 - kInset;
    SceneObject& face =
        AddPill(toggle, Fill(Vec2(kInset)), isOn ? palette::kGreen : palette::kSlate, kRoundness).Object();
    face.name = isOn ? "On" : "Off";
    // Word and knob take opposite sides. The word's centre is 260 / 2 - 136 / 2 - 20 = 42 from the
    // middle and the knob's is 64, so a face that is on has them at -42 and 64. The knob then ends
    // at 132, which is 2 beyond the track's half width of 130.
    AddLabel(face, isOn ? "ON" : "OFF", {{-side * (kSwitchSize.x / 2 - kKnobSize / 2 - 20), 0}, {120, 80}}, 48);
    AddImage(face, "joystick/knob", {{side * (kSwitchSize.x / 2 - kKnobSize / 2 + 2), 0}, Vec2(kKnobSize)});
    return face;
}

ToggleButton& AddSettingRow(SceneObject& card, const std::string& label, const std::string& icon, float y) {
    SceneObject& row = AddPill(card, {{0, y}, {740, 160}}, Rgb(0xE6D8B8), 40).Object();
    AddImage(row, icon, {{85, 0}, {104, 104}, anchor::kLeft});
    AddLabel(row, label, {{-55, 0}, {300, 90}}, 58, palette::kInk).align = TextAlign::Left;

    Image& track = AddPill(row, {{-150, 0}, kSwitchSize, anchor::kRight}, palette::kInk);
    track.takesInput = true;
    track.Object().name = label;
    auto& toggle = track.Object().Add<ToggleButton>();
    // Both faces fill the same place, so only one of them may be active at a time.
    toggle.onPanel = AddSwitchFace(track.Object(), true);
    toggle.offPanel = AddSwitchFace(track.Object(), false);
    return toggle;
}

SettingsPopup& BuildSettingsPopup(SceneObject& root) {
    auto& popup = AddFadingPanel<SettingsPopup>(root);
    SceneObject& card = AddCard(popup, "SETTINGS", 740);
    popup.soundButton = AddSettingRow(card, "Sound", "icons/sound", 150);
    popup.hapticButton = AddSettingRow(card, "Vibration", "icons/haptics", -30);
    const Vec2 linkSize{370, kFingerSize};
    // Two links of 370 at -195 and 195 leave a gap of 20 and span 760 of the card's 860.
    popup.termsOfUseButton = AddButton(card, "Terms of Use", {{-195, -230}, linkSize}, palette::kPurple);
    popup.privacyPolicyButton = AddButton(card, "Privacy Policy", {{195, -230}, linkSize}, palette::kPurple);
    popup.escapeButton =
        AddButton(card, "", {{-10, -10}, Vec2(kFingerSize), anchor::kTopRight}, palette::kRed, "icons/close");
    return popup;
}

NoInternetPopup& BuildNoInternetPopup(SceneObject& root) {
    auto& popup = AddFadingPanel<NoInternetPopup>(root);
    SceneObject& card = AddCard(popup, "NO INTERNET", 760);
    AddImage(card, "icons/no_network", {{0, 140}, {230, 230}});
    AddLabel(card, "Check your connection\nand try again.", {{0, -70}, {720, 150}}, 54, palette::kInk);
    BindPress(&AddButton(card, "OK", {{0, -250}, {380, 136}}, palette::kGreen), &popup,
              &NoInternetPopup::OnCloseButtonPressed);
    return popup;
}

}  // namespace

std::vector<Template<BasePopup>> PopupTemplates() {
    return {{"Settings Popup", BuildSettingsPopup}, {"No Internet Popup", BuildNoInternetPopup}};
}

}  // namespace content::ui
