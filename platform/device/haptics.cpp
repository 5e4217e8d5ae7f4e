/*
 * Reduces presets, clips and constant vibrations to one Vibration, which Play drops while
 * `isEnabled` is false and otherwise clamps and raises on `OnVibration`.
 */
#include "platform/device/haptics.h"

#include "platform/engine.h"
#include "platform/math.h"

namespace platform {

namespace {

Vibration VibrationOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {.amplitude = 0.2f, .frequency = 1, .seconds = 0.02f};
        case HapticPreset::LightImpact: return {.amplitude = 0.3f, .frequency = 0.8f, .seconds = 0.04f};
        case HapticPreset::MediumImpact: return {.amplitude = 0.6f, .frequency = 0.5f, .seconds = 0.08f};
        case HapticPreset::HeavyImpact: return {.amplitude = 1, .frequency = 0.2f, .seconds = 0.16f};
    }
    return {};
}

}  // namespace

void HapticSystem::PlayPreset(HapticPreset preset) {
    Play(VibrationOf(preset));
}

void HapticSystem::PlayConstant(const Vibration& vibration) {
    // The whole vibration is swapped, its length too: ten seconds become the 0.04 of LightImpact
    // by default.
    Play(playsOnlyPresets ? VibrationOf(fallbackPreset) : vibration);
}

void HapticSystem::PlayClip(const HapticClip& clip) {
    PlayConstant(clip.vibration);
}

void HapticSystem::Stop() {
    // Goes around Play, so a vibration already running can be ended after `isEnabled` is turned
    // off.
    OnVibration.Raise({});
}

void HapticSystem::Play(const Vibration& vibration) {
    if (!isEnabled) return;
    // An amplitude of 1.5 goes out as 1, and a length of -2 seconds as 0.
    OnVibration.Raise({Clamp01(vibration.amplitude), Clamp01(vibration.frequency), std::max(vibration.seconds, 0.0f)});
}

HapticSystem& Haptics() {
    return Engine::Get<HapticSystem>();
}

}  // namespace platform
