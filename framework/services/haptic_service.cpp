#include "framework/services/haptic_service.h"

using namespace platform;

namespace VelmoraGames {

void HapticService::PlayPreset(HapticPreset preset) {
    Haptics().PlayPreset(preset);
}

void HapticService::StartConstant(float amplitude, float frequency, float duration, HapticPreset fallbackPreset) {
    Haptics().fallbackPreset = fallbackPreset;
    Haptics().PlayConstant({amplitude, frequency, duration});
}

void HapticService::StopConstantHaptic() {
    Haptics().Stop();
}

void HapticService::PlaySpecialHaptic(const std::string& key) {
    const auto clip = std::ranges::find(hapticClips.rbegin(), hapticClips.rend(), key, &HapticClip::name);
    if (clip != hapticClips.rend()) Haptics().PlayClip(*clip);
}

void HapticService::PlaySpecialHaptic(int index) {
    if (index >= 0 && index < std::ssize(hapticClips)) Haptics().PlayClip(hapticClips[index]);
}

void HapticService::HapticEnabled(bool isEnabled) {
    Haptics().isEnabled = isEnabled;
}

}  // namespace VelmoraGames
