#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/records.h"

namespace platform {
struct Sprite;
}

namespace VelmoraGames {

struct CurrencyScriptable;

/// Names a scene of the build by its path.
struct SceneReference {
    /// The path's file name, without folder and extension.
    std::string SceneName() const;
    SceneReference Clone() const { return *this; }
    const std::string& ToString() const { return ScenePath; }

    std::string ScenePath;
};

/// The framework's own settings: the loading overlay, the scenes and the currencies.
struct VelmoraSettings : platform::Record {
    static constexpr const char* kName = "VelmoraSettings";

    const platform::Sprite* LoadingSprite = nullptr;
    platform::Color LoadingColor = platform::kWhite;
    SceneReference MainScene;
    SceneReference InitialScene;
    SceneReference GameScene;
    SceneReference MetaScene;
    /// The first is the player's money.
    std::vector<const CurrencyScriptable*> CurrencyScriptables;
};

enum class CalculationType { Linear, Exponential };

/// How the reward for a level grows with its number.
struct GameSettings : platform::Record {
    static constexpr const char* kName = "GameSettings";

    float GetGoldToBeEarned(int currentLevelIndex) const;
    static float GetCalculationValue(CalculationType calculationType, float baseValue, float multiplier,
                                     int currentLevelIndex);

    float AdCurrencyBaseValue = 0;
    float AdCurrencyMultiplierValue = 0;
    CalculationType calculationType = CalculationType::Linear;
};

}  // namespace VelmoraGames
