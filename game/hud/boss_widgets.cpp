/*
 * Shows the boss's health and the countdown to its next move. Both widgets look the boss up anew
 * on each frame and so cope with there being none. While the health panel is hidden its bars are
 * left alone; the boss's death swaps it for the death notice, and the end of the game hides the
 * whole object.
 */
#include "game/hud/boss_widgets.h"

#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "game/ai/boss_attack_controller.h"
#include "game/arena/countdown_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/health.h"
#include "game/hud/blink.h"
#include "game/hud/health_bars.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
constexpr float kSubscribeDelay = 1;
}

void BossHealthUI::AtFirstFrame() {
    panel->SetActive(false);
    fillImage->SetFillAmount(1);
    Velmora::GetService<GameService>()->OnGameFinished.Add(this, [this] { Object().SetActive(false); });
}

void BossHealthUI::HandleCountdownComplete() {
    // The boss is looked up when the delay ends, not when it starts, so one that appears within
    // that second is still found.
    const auto subscribe = [this] {
        if (const Boss* boss = CurrentBoss()) boss->Health->OnDie.Add(this, &BossHealthUI::HandleBossDieUI);
    };
    DelayMethod::DelayConstTime(*this, subscribe, kSubscribeDelay);
}

void BossHealthUI::HandleBossDieUI(IDamagable& /*boss*/) {
    panel->SetActive(false);
    bossDiedPanel->SetActive(true);
}

void BossHealthUI::EachFrame() {
    const Boss* boss = CurrentBoss();
    if (!panel->IsActiveSelf() || boss == nullptr) return;
    const float fraction = HealthFraction(boss->Health->CurrentHealth(), boss->Health->MaxHealth);
    fillImage->SetFillAmount(fraction);
    fillImage2->SetFillAmount(fraction);
}

void BossHealthUI::SetActivateBossAlert(bool isActive) {
    if (isActive) {
        // The blink swings between the colour it starts from and the one it is given, so red must
        // be set first.
        alertIndicator->color = kRed;
        StartBlinking(*alertIndicator, kWhite);
    } else {
        StopBlinking(*alertIndicator);
    }
}

void BossAttackCooldownUI::EachFrame() {
    const Boss* boss = CurrentBoss();
    const bool isHunting = boss != nullptr && !boss->BossHealth->NeedHealing();
    // For example, a last change at 40 and a rate of 10 leave 3 seconds at time 47. With no boss,
    // or one that needs healing, the 0 hides the panel.
    const double left =
        isHunting ? boss->BossAttackController->LastChangeTime() + BossAttackController::ChangeRate - Now() : 0;
    panel->SetActive(left > 0);
    if (left > 0) countdownText->text = CountdownText(left);
}
