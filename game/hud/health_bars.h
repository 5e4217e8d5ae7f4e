#pragma once

#include "platform/graphics/camera.h"
#include "platform/time/routine.h"
#include "platform/ui/graphics.h"

class Player;

/// How full a health bar is; empty for a maximum of 0.
inline float HealthFraction(float health, float maxHealth) {
    return maxHealth != 0 ? platform::Clamp01(health / maxHealth) : 0;
}

/// A small bar that follows the player, from each hit until a little after the last.
class PlayerHealthUI final : public platform::Component {
public:
    platform::SceneObject* healthPanel = nullptr;
    platform::Image* fillImage = nullptr;
    platform::Image* bgImage = nullptr;

    void AppearHealthBar();
    void DisappearHealthBar();
    void UpdateHealthBar();
    /// In pixels.
    platform::Vec2 GetScreenPosition() const;

private:
    void WhenCreated() override { cam = platform::Camera::Main(); }
    void AtFirstFrame() override;
    void EachFrame() override;

    double lastAppearTime = 0;
    Player* player = nullptr;
    platform::Ref<platform::Camera> cam;
};

/// The health of the player's barricade, against its full strength when the last block was added.
class RoomBarricadeUI final : public platform::Component {
public:
    platform::SceneObject* HealthBarPanel = nullptr;
    platform::Image* HealthFillImage = nullptr;
    platform::Image* HealthFillImage2 = nullptr;

    /// Starts following the room's barricade, two seconds from now.
    void HandleOnEnteredRoom();
    void HandleOnBarricadeAdd();
    void HandleOnBarricadeRemove() { ShowWhileBlocksStand(); }

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    platform::Routine FollowBarricadeSoon();
    void FollowBarricade();
    void ShowWhileBlocksStand();

    Player* player = nullptr;
    float maxHealth = 0;
};
