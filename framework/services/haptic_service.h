#pragma once

#include <string>
#include <vector>

#include "framework/core/base_service.h"
#include "platform/device/haptics.h"

namespace VelmoraGames {

/// Plays haptic feedback, and switches it on and off for the whole game.
class HapticService final : public BaseService<HapticService> {
public:
    void PlayPreset(platform::HapticPreset preset);
    void StartConstant(float amplitude, float frequency, float duration,
                       platform::HapticPreset fallbackPreset = platform::HapticPreset::LightImpact);
    void StopConstantHaptic();
    /// The last clip of that name. A name or an index that matches nothing plays nothing.
    void PlaySpecialHaptic(const std::string& key);
    void PlaySpecialHaptic(int index);

    /// Lasts for the run; it is not stored.
    void HapticEnabled(bool isEnabled);

    std::vector<platform::HapticClip> HapticClips;
};

}  // namespace VelmoraGames
