/*
 * Keeps a list of the map's opponents whose order matches the two image lists, so that a
 * character's place in it is also the index of its alert and its death marker. The list is filled
 * on the first frame, and the boss's events are taken up a frame after the countdown. The start of
 * an attack lights one alert, its end puts them all out, and a death swaps blinking for the
 * marker.
 */
#include "game/hud/opponents_ui.h"

#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "game/ai/boss_attack_controller.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/blink.h"

using namespace platform;
using namespace VelmoraGames;

void OpponentsUI::AtFirstFrame() {
    for (Image* marker : opponentsDeadImage) marker->Object().SetActive(false);
    for (Image* alert : opponentsImage) alert->Object().SetActive(false);
    for (const CharacterBase* character : CurrentMap()->Characters) {
        // Characters that are not opponents are left out, so they use up no index.
        if (character->GetComponent<Opponent>() == nullptr) continue;
        opponents.push_back(character);
        character->Health->OnDie.Add(this, &OpponentsUI::MarkDeadOpponent);
    }
    Velmora::GetService<GameService>()->OnGameFinished.Add(this, [this] { Object().SetActive(false); });
}

void OpponentsUI::HandleCountdownComplete() {
    DelayMethod::DelayOneFrame(*this, [this] {
        const Boss* boss = CurrentBoss();
        if (boss == nullptr) return;
        boss->BossAttackController->OnStartAttack.Add(this, &OpponentsUI::HandleBossTargetChange);
        boss->BossAttackController->OnEndAttack.Add(this, &OpponentsUI::HandleEndAttack);
    });
}

void OpponentsUI::HandleBossTargetChange(CharacterBase* targetCharacter) {
    if (targetCharacter == lastTarget) return;
    // The old alert goes out before the search, so a target that is not in the list leaves none
    // lit.
    HandleEndAttack();
    const auto found = std::ranges::find(opponents, targetCharacter);
    if (found == opponents.end()) return;
    Image& alert = *opponentsImage[found - opponents.begin()];
    alert.Object().SetActive(true);
    StartBlinking(alert, kRed);
    lastTarget = targetCharacter;
}

void OpponentsUI::HandleEndAttack() {
    for (Image* alert : opponentsImage) {
        StopBlinking(*alert);
        alert->Object().SetActive(false);
    }
}

void OpponentsUI::MarkDeadOpponent(IDamagable& dying) {
    // The event hands over the health, not its owner, so the search compares each opponent's
    // Health with it.
    const auto found = std::ranges::find(opponents, &dying, &CharacterBase::Health);
    if (found == opponents.end()) return;
    StopBlinking(*opponentsImage[found - opponents.begin()]);
    opponentsDeadImage[found - opponents.begin()]->Object().SetActive(true);
}
