#include "framework/ui/popups.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

/// Holds the game still while a settings popup is up. Popups move on the game's time, so it runs on while any of them
/// appears or goes. The match runs whatever the game-flow state, so the time stops in any state, and the state itself
/// moves to paused and back only from play.
struct SettingsPause {
    static constexpr std::string_view kHolder = "settings";

    std::vector<Ref<SettingsPopup>> open;
    TimeHold hold;
    /// Set while the paused state is ours to give back: this pause moved that game's play to it, and nothing has moved
    /// it since.
    Ref<GameService> pausedGame;
    std::uint64_t pausedAtChange = 0;

    void Update() {
        // One that has gone waits a moment to be destroyed; that too takes the game's time.
        const auto isSteady = [](const SettingsPopup* each) {
            return each != nullptr && each->IsVisible() && !each->IsAppearing() && !each->IsDisappearing();
        };
        const bool isWanted = !open.empty() && std::ranges::all_of(open, isSteady, &Ref<SettingsPopup>::Get);
        if (isWanted && !hold.IsHolding()) {
            Pause();
        } else if (!isWanted && hold.IsHolding()) {
            Resume();
        }
    }

private:
    void Pause() {
        // Its frames stand still, so it looks on from the hold.
        hold = HoldTime(kHolder, [] {
            SettingsPause& pause = Engine::Get<SettingsPause>();
            std::erase_if(pause.open, [](const Ref<SettingsPopup>& each) { return !each; });
            pause.Update();
        });
        pausedGame = nullptr;
        GameService* game = RunningGame();
        if (game == nullptr || game->GetCurrentGameState() != GameState::Playing) return;
        game->PauseGame();
        pausedGame = game;
        pausedAtChange = game->StateChangeCount();
    }

    void Resume() {
        hold.Release();
        GameService* game = std::exchange(pausedGame, nullptr).Get();
        if (game == nullptr || game->StateChangeCount() != pausedAtChange) return;
        // A player who died meanwhile keeps the failure menu, which the play menu would hide.
        if (game->IsPlayerDead) return game->SetCurrentGameState(GameState::Playing);
        game->ResumeGame();
    }
};

void BasePopup::OnBackgroundTap() {
    // A second tap on whatever opened it lands here while it is still appearing.
    if (!IsVisible() || IsAppearing()) return;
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
