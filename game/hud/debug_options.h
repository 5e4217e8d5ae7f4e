#pragma once

#include <string>

/// The game's options in the debug panel. One whose service is missing does nothing.
class DebugOptions {
public:
    /// Adds the current engine's options to its debug panel.
    static void Register();

    int CurrencyAmount = 0;

    std::string LevelId() const;
    int GetLevel() const;
    /// The new level is played at the next load of the game scene.
    void SetLevel(int number);
    /// Keeps a copy of the save file first, and clears nothing when that cannot be done.
    void ClearPreferences();
    void LoadGameScene();
    void WinGame();
    void FailGame();
};
