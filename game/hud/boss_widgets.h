#pragma once

#include "platform/ui/graphics.h"

class IDamagable;

/// The boss's health, the alert that it is after the player's room, and the news of its death.
class BossHealthUI final : public platform::Component {
public:
    platform::SceneObject* panel = nullptr;  ///< A scene binding shows it.
    platform::Image* fillImage = nullptr;
    platform::Image* fillImage2 = nullptr;
    platform::Image* alertIndicator = nullptr;
    platform::SceneObject* bossDiedPanel = nullptr;

    /// Starts listening for the boss's death, a second from now.
    void HandleCountdownComplete();
    void HandleBossDieUI(IDamagable& boss);
    /// On, it starts one more blink beside any that are running.
    void SetActivateBossAlert(bool isActive);

private:
    void AtFirstFrame() override;
    void EachFrame() override;
};

/// The seconds until the boss chooses its next room; hidden while it needs healing, and once the time is up until the
/// boss has chosen.
class BossAttackCooldownUI final : public platform::Component {
public:
    platform::SceneObject* panel = nullptr;
    platform::Text* countdownText = nullptr;

private:
    void EachFrame() override;
};
