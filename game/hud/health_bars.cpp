/*
 * Drives one health bar for the player and one for the blocks in the player's room. The player's
 * bar is brought up by each damage event, which also stamps the time, and the frame update
 * compares that stamp with the clock to start the fade out. The barricade's bar subscribes to the
 * room's block handler some time after the room is entered. Block events then set its visibility
 * and its full strength, while the current strength is summed anew on each frame.
 */
#include "game/hud/health_bars.h"

#include "framework/core/delay_method.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "game/characters/health.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace {

constexpr double kDisappearTime = 2;
constexpr float kFadeTime = 0.25f;
// After a claim the bar waits a second, then leaves a delayed call for one more before it follows the barricade.
constexpr float kBarricadeFirstWait = 1;
constexpr float kBarricadeSecondWait = 1;

/// The summed health of a barricade's blocks.
struct Strength {
    float current = 0;
    float full = 0;
};

// Targets of other kinds are skipped: blocks at 30 of 50 and 50 of 50 give 80 of 100, whatever
// else stands in the room.
Strength BarricadeStrength(const RoomBase& room) {
    Strength sum;
    for (const IDamagable* target : room.RoomTargets->Damagables()) {
        if (dynamic_cast<const ThrowableHealth*>(target) == nullptr) continue;
        sum.current += target->CurrentHealth();
        sum.full += target->MaxHealth;
    }
    return sum;
}

}  // namespace

void PlayerHealthUI::AtFirstFrame() {
    player = CurrentPlayer();
    player->PlayerHealth->OnTakeDamage.Add(this, &PlayerHealthUI::AppearHealthBar);
    healthPanel->SetActive(false);
}

void PlayerHealthUI::AppearHealthBar() {
    lastAppearTime = Now();
    healthPanel->SetActive(true);
    for (Image* image : {fillImage, bgImage}) {
        // A fade out may still be running, and would work against the new fade in on the same
        // image.
        tween::Stop(*image);
        tween::Fade(*image, 1, kFadeTime);
    }
}

void PlayerHealthUI::DisappearHealthBar() {
    tween::Fade(*fillImage, 0, kFadeTime);
    // The two fades take equally long, so one callback is enough to hide the panel after both.
    tween::Fade(*bgImage, 0, kFadeTime).OnComplete(this, [this] { healthPanel->SetActive(false); });
}

void PlayerHealthUI::EachFrame() {
    if (!player->Health->IsAlive()) {
        healthPanel->SetActive(false);
        return;
    }
    if (Now() > lastAppearTime + kDisappearTime) DisappearHealthBar();
    UpdateHealthBar();
    healthPanel->SetPosition({ScreenToUI(GetScreenPosition()), 0});
}

void PlayerHealthUI::UpdateHealthBar() {
    fillImage->SetFillAmount(HealthFraction(player->Health->CurrentHealth(), player->Health->MaxHealth));
}

Vec2 PlayerHealthUI::GetScreenPosition() const {
    // Without a camera the position falls back to 0, 0.
    return cam ? Vec2(cam->WorldToScreenPoint(player->PlayerHealth->HealthBarPosition->Position())) : Vec2(0);
}

void RoomBarricadeUI::AtFirstFrame() {
    player = CurrentPlayer();
    player->OnEnteredRoom.Add(this, &RoomBarricadeUI::HandleOnEnteredRoom);
    HealthBarPanel->SetActive(false);
}

void RoomBarricadeUI::HandleOnEnteredRoom() {
    StartRoutine(FollowBarricadeSoon());
}

Routine RoomBarricadeUI::FollowBarricadeSoon() {
    co_await Seconds(kBarricadeFirstWait);
    DelayMethod::DelayConstTime(
        *this, [this] { FollowBarricade(); }, kBarricadeSecondWait);
}

void RoomBarricadeUI::FollowBarricade() {
    RoomThrowablesHandler& blocks = *player->CharactersRoom->RoomThrowablesHandler;
    blocks.OnBarricadeAdd.AddOnce(this, &RoomBarricadeUI::HandleOnBarricadeAdd);
    blocks.OnBarricadeRemove.AddOnce(this, &RoomBarricadeUI::HandleOnBarricadeRemove);
}

void RoomBarricadeUI::HandleOnBarricadeAdd() {
    ShowWhileBlocksStand();
    // The full strength is taken when a block is added and left alone when one goes, so a loss
    // lowers the bar. With two blocks of 50, losing one leaves 50 of 100, half a bar.
    maxHealth = BarricadeStrength(*player->CharactersRoom).full;
}

void RoomBarricadeUI::ShowWhileBlocksStand() {
    HealthBarPanel->SetActive(player->CharactersRoom->RoomThrowablesHandler->BarricadeCount > 0);
}

void RoomBarricadeUI::EachFrame() {
    if (!player->CharactersRoom) return;
    // Until a block has been added the maximum is 0, for which HealthFraction gives an empty bar
    // instead of dividing.
    const float fraction = HealthFraction(BarricadeStrength(*player->CharactersRoom).current, maxHealth);
    HealthFillImage->SetFillAmount(fraction);
    HealthFillImage2->SetFillAmount(fraction);
}
