#include "framework/ui/popups.h"

#include <algorithm>

#include "framework/core/application_service.h"
#include "framework/core/game_service.h"
#include "framework/services/haptic_service.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"

using namespace platform;

namespace VelmoraGames {

namespace {
constexpr float kDestroyDelay = 0.1f;
constexpr float kInternetCheckPeriod = 0.5f;

/// Never searches the scenes, which may be going.
GameService* RunningGame() {
    return Velmora::HasService<GameService>() ? Velmora::GetService<GameService>() : nullptr;
}

}  // namespace

/// Stops the game's time while a settings popup is up. Popups move on the game's time, so it runs on while any of them
/// appears or goes. The match runs whatever the game-flow state, so the time stops in any state, and the state itself
/// moves to paused and back only from play.
struct SettingsPause {
    std::vector<Ref<SettingsPopup>> open;
    bool isOn = false;
    float timeScaleBefore = 1;
    bool hasPausedPlay = false;

    void Update() {
        // One that has gone waits a moment to be destroyed; that too takes the game's time.
        const auto isSteady = [](const SettingsPopup* each) {
            return each != nullptr && each->IsVisible() && !each->IsAppearing() && !each->IsDisappearing();
        };
        const bool isWanted = !open.empty() && std::ranges::all_of(open, isSteady, &Ref<SettingsPopup>::Get);
        if (isWanted && !isOn) {
            Pause();
        } else if (!isWanted && isOn) {
            Resume();
        }
    }

private:
    void Pause() {
        isOn = true;
        timeScaleBefore = TimeScale();
        SetTimeScale(0);
        GameService* game = RunningGame();
        hasPausedPlay = game != nullptr && game->GetCurrentGameState() == GameState::Playing;
        if (hasPausedPlay) game->PauseGame();
    }

    void Resume() {
        isOn = false;
        SetTimeScale(timeScaleBefore);
        GameService* game = RunningGame();
        if (hasPausedPlay && game != nullptr && game->GetCurrentGameState() == GameState::Paused) game->ResumeGame();
    }
};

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

void SettingsPopup::PreAppear() {
    auto& open = Engine::Get<SettingsPause>().open;
    if (std::ranges::find(open, this, &Ref<SettingsPopup>::Get) == open.end()) open.emplace_back(this);
}

void SettingsPopup::EachFrame() {
    Engine::Get<SettingsPause>().Update();
}

void SettingsPopup::WhenDisabled() {
    SettingsPause& pause = Engine::Get<SettingsPause>();
    std::erase_if(pause.open, [this](const Ref<SettingsPopup>& each) { return !each || each == this; });
    pause.Update();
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
