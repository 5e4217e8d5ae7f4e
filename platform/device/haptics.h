#pragma once

#include <string>

#include "platform/scene/event.h"

namespace platform {

enum class HapticPreset { Selection, LightImpact, MediumImpact, HeavyImpact };

/// A steady buzz. Amplitude and frequency run from 0 to 1.
struct Vibration {
    float amplitude = 0;
    float frequency = 0;
    float seconds = 0;

    bool operator==(const Vibration&) const = default;
};

struct HapticClip {
    std::string name;
    Vibration vibration;
};

/// Turns presets and clips into vibrations for the host to play.
class HapticSystem {
public:
    bool isEnabled = true;
    /// A device that can only tick gets `fallbackPreset` in place of a constant vibration.
    bool playsOnlyPresets = false;
    HapticPreset fallbackPreset = HapticPreset::LightImpact;

    void PlayPreset(HapticPreset preset);
    void PlayConstant(const Vibration& vibration);
    void PlayClip(const HapticClip& clip);
    void Stop();

    /// Each vibration replaces the one before; an empty one stops it.
    Event<const Vibration&> OnVibration;

private:
    void Play(const Vibration& vibration);
};

HapticSystem& Haptics();

}  // namespace platform
