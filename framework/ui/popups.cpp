#include "framework/ui/popups.h"

#include "framework/core/application_service.h"
#include "framework/services/haptic_service.h"
#include "platform/device/device.h"

using namespace platform;

namespace VelmoraGames {

namespace {
constexpr float kDestroyDelay = 0.1f;
constexpr float kInternetCheckPeriod = 0.5f;
}  // namespace

void BasePopup::OnBackgroundTap() {
    Disappear();
}

void BasePopup::Initialize() {
    BindPress(backgroundButton, this, &BasePopup::OnBackgroundTap);
}

void BasePopup::PostDisappear() {
    UnbindPresses({backgroundButton});
    Object().Destroy(kDestroyDelay);
}

void SettingsPopup::Initialize() {
    BasePopup::Initialize();
    BindPress(soundButton, this, &SettingsPopup::ToggleSound);
    BindPress(hapticButton, this, &SettingsPopup::ToggleHaptics);
    BindPress(escapeButton, this, [this] { Disappear(); });
    if (soundButton) soundButton->SetActivePanel(Device().audioVolume > 0, false);
    if (hapticButton) hapticButton->SetActivePanel(Haptics().isEnabled, false);
}

void SettingsPopup::WhenDisabled() {
    UnbindPresses({soundButton, hapticButton, termsOfUseButton, privacyPolicyButton, escapeButton});
}

void SettingsPopup::ToggleSound() {
    soundButton->SetActivePanel(!soundButton->IsOn());
    Device().audioVolume = soundButton->IsOn() ? 1 : 0;
}

void SettingsPopup::ToggleHaptics() {
    hapticButton->SetActivePanel(!hapticButton->IsOn());
    if (auto* haptics = Velmora::GetService<HapticService>()) haptics->HapticEnabled(hapticButton->IsOn());
}

void NoInternetPopup::OnCloseButtonPressed() {
    Disappear();
    internetCheckRoutine.Stop();
}

void NoInternetPopup::PreAppear() {
    internetCheckRoutine.Stop();
    internetCheckRoutine = StartRoutine(CheckInternet());
}

Routine NoInternetPopup::CheckInternet() {
    do {
        co_await Seconds(kInternetCheckPeriod);
    } while (!ApplicationService::HasInternetReachability());
    OnCloseButtonPressed();
}

}  // namespace VelmoraGames
