/*
 * Passes haptic requests on to the platform's haptics, and finds clips by name or number in the
 * service's own list.
 */
#include "framework/services/haptic_service.h"

using namespace platform;

namespace VelmoraGames {

void HapticService::PlayPreset(HapticPreset preset) {
    Haptics().PlayPreset(preset);
}

void HapticService::StartConstant(float amplitude, float frequency, float duration, HapticPreset fallbackPreset) {
    // The fallback is a setting of the shared haptics, not an argument of the call below, so it
    // has to be set first.
    Haptics().fallbackPreset = fallbackPreset;
    Haptics().PlayConstant({amplitude, frequency, duration});
}

void HapticService::StopConstantHaptic() {
    Haptics().Stop();
}

void HapticService::PlaySpecialHaptic(const std::string& key) {
    // Searching from the back makes the later of two clips with the same name win.
    const auto clip = std::ranges::find(HapticClips.rbegin(), HapticClips.rend(), key, &HapticClip::name);
    if (clip != HapticClips.rend()) Haptics().PlayClip(*clip);
}

void HapticService::PlaySpecialHaptic(int index) {
    if (index >= 0 && index < std::ssize(HapticClips)) Haptics().PlayClip(HapticClips[index]);
}

void HapticService::HapticEnabled(bool isEnabled) {
    Haptics().isEnabled = isEnabled;
}

}  // namespace VelmoraGames
