#pragma once

#include "framework/ui/buttons.h"
#include "framework/ui/panel.h"

namespace VelmoraGames {

/// A panel that is used once: it destroys itself shortly after it has been hidden.
class BasePopup : public BasePanel, public IPopup {
public:
    /// If set, pressing it closes the popup once the popup is fully shown.
    platform::Ref<DefaultButton> backgroundButton;

    virtual void OnBackgroundTap();

protected:
    void Initialize() override;
    void PostDisappear() override;
};

/// Switches sound and haptics, for this run of the application. The game's time stands still while it is up.
class SettingsPopup final : public BasePopup {
public:
    platform::Ref<ToggleButton> soundButton;
    platform::Ref<ToggleButton> hapticButton;
    /// These two open nothing by themselves.
    platform::Ref<DefaultButton> termsOfUseButton;
    platform::Ref<DefaultButton> privacyPolicyButton;
    platform::Ref<DefaultButton> escapeButton;

private:
    void Initialize() override;
    void PreAppear() override;
    void EachFrame() override;
    void WhenDisabled() override;

    void ToggleSound();
    void ToggleHaptics();
};

/// Stays up until the network can be reached.
class NoInternetPopup final : public BasePopup {
public:
    void OnCloseButtonPressed();

private:
    void PreAppear() override;

    platform::Routine CheckInternet();

    platform::RoutineHandle internetCheckRoutine;
};

}  // namespace VelmoraGames
