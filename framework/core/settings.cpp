/*
 * Turns a scene's path into its name, and works out the reward for a level from the game's
 * settings record.
 */
#include "framework/core/settings.h"

#include <cmath>

#include "platform/scene/scene_manager.h"

namespace VelmoraGames {

std::string SceneReference::SceneName() const {
    return platform::SceneNameOf(ScenePath);
}

float GameSettings::GetGoldToBeEarned(int currentLevelIndex) const {
    return GetCalculationValue(calculationType, AdCurrencyBaseValue, AdCurrencyMultiplierValue, currentLevelIndex);
}

float GameSettings::GetCalculationValue(CalculationType calculationType, float baseValue, float multiplier,
                                        int currentLevelIndex) {
    const auto level = static_cast<float>(currentLevelIndex);
    switch (calculationType) {
        case CalculationType::Linear: return baseValue + multiplier * level;
        // With a base of 10 and a multiplier of 2, level 3 gives 10 * 2^3 = 80, where the linear
        // case gives 10 + 2 * 3 = 16.
        case CalculationType::Exponential: return baseValue * std::pow(multiplier, level);
    }
    return 0;
}

}  // namespace VelmoraGames
