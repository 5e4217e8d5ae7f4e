/*
 * Fills the scoreboard's rows from the map's characters when the player dies or the game finishes.
 * Both handlers go through Show and differ in the rule for naming opponents. The ranking reads
 * DeadTime, which is why the player's death first stamps the opponents that are still alive.
 */
#include "game/hud/scoreboard_ui.h"

#include <fmt/core.h>

#include "framework/core/game_service.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"

using namespace VelmoraGames;

void ScoreboardElementUI::SetTexts(const std::string& name, float time) {
    // The fraction is cut off: 125.9 shows as 02:05.
    const int seconds = static_cast<int>(time);
    nameText->text = name;
    timeText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void ScoreboardUI::Subscribe() {
    auto* game = Velmora::GetService<GameService>();
    game->OnGameFinished.Add(this, &ScoreboardUI::SetScoreboard);
    game->OnPlayerDied.Add(this, &ScoreboardUI::SetScoreboardPlayerDie);
}

void ScoreboardUI::SetScoreboardPlayerDie() {
    const MapController& map = *CurrentMap();
    for (CharacterBase* character : map.Characters) {
        if (character != map.FindPlayer() && character->Health->IsAlive()) character->DeadTime = map.LevelTime;
    }
    // The name must not be empty. One that ends in 3 is shown as OP3.
    Show([](const CharacterBase& opponent, std::size_t) { return std::string(1, opponent.Object().name.back()); });
}

void ScoreboardUI::SetScoreboard() {
    Show([](const CharacterBase&, std::size_t row) { return std::to_string(row + 1); });
}

void ScoreboardUI::Show(std::string (*opponentSuffix)(const CharacterBase&, std::size_t)) {
    // Sorting a copy leaves the map's own list in its order.
    std::vector<CharacterBase*> ranking = CurrentMap()->Characters;
    std::ranges::stable_sort(ranking, std::greater(), &CharacterBase::DeadTime);
    // Stops at the shorter list: with four rows and six characters, the last two go unlisted.
    for (std::size_t row = 0; row < std::min(scoreboardElements.size(), ranking.size()); ++row) {
        const CharacterBase& character = *ranking[row];
        const std::string name =
            &character == CurrentPlayer() ? "YOU" : fmt::format("OP{}", opponentSuffix(character, row));
        scoreboardElements[row]->SetTexts(name, character.DeadTime);
        scoreboardElements[row]->OnAssigned.Raise(character);
    }
    panel->SetActive(true);
}
