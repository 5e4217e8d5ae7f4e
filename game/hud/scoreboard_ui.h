#pragma once

#include "platform/ui/graphics.h"

class CharacterBase;

/// One row of the scoreboard.
class ScoreboardElementUI final : public platform::Component {
public:
    platform::Text* nameText = nullptr;
    platform::Text* timeText = nullptr;
    /// Tells whose row it has become.
    platform::Event<const CharacterBase&> OnAssigned;

    /// Shows the time as minutes and seconds.
    void SetTexts(const std::string& name, float time);
};

/// Ranks the characters by how long they survived. It never hides itself.
class ScoreboardUI final : public platform::Component {
public:
    std::vector<ScoreboardElementUI*> scoreboardElements;
    platform::SceneObject* panel = nullptr;

    /// From now on it shows when the player dies and when the game finishes.
    void Subscribe();
    /// Living opponents count as having lasted until now, and go by the last letter of their names.
    void SetScoreboardPlayerDie();
    /// Opponents go by their row numbers.
    void SetScoreboard();

private:
    void AtFirstFrame() override { panel->SetActive(false); }
    /// The longest survivor comes first; equal times keep the map's order.
    void Show(std::string (*opponentSuffix)(const CharacterBase& opponent, std::size_t row));
};
