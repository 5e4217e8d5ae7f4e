/*
 * Checks that haptic calls are turned into reported vibrations, and that a social network passes
 * on visibility to a living owner.
 */
#include "platform/device/device.h"

#include "platform/device/haptics.h"
#include "platform/device/online_services.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, HapticsFallBackToAPresetAndCanBeStoppedWhileSwitchedOff) {
    std::vector<Vibration> played;
    Haptics().OnVibration.Add(&probe, [&](const Vibration& vibration) { played.push_back(vibration); });
    Haptics().PlayPreset(HapticPreset::HeavyImpact);
    const Vibration heavy = played.at(0);

    Haptics().PlayConstant({3, -1, 2});
    Haptics().playsOnlyPresets = true;
    Haptics().fallbackPreset = HapticPreset::HeavyImpact;
    Haptics().PlayClip({"Rumble", {0.5f, 0.5f, 1}});
    Haptics().isEnabled = false;
    Haptics().PlayPreset(HapticPreset::LightImpact);
    Haptics().Stop();
    // The constant 3, -1 is clamped to 1, 0; the clip is replaced by the heavy preset; the light
    // one goes unheard while switched off, yet Stop still sends an empty vibration.
    EXPECT_THAT(played, ElementsAre(heavy, Vibration{1, 0, 2}, heavy, Vibration{}));
}

TEST_F(DeviceTest, SocialNetworkReportsVisibilityWhileItsOwnerLives) {
    SocialNetwork network;
    bool wasReadyInCallback = false;
    std::vector<bool> reports;
    {
        const Tracked owner;
        network.Initialize(
            owner, [&] { wasReadyInCallback = network.IsInitialized(); },
            [&](bool isShown) { reports.push_back(isShown); });
        Device().OnVisibilityChanged.Raise(false);
    }
    // The owner has gone out of scope, so this second change must reach no callback.
    Device().OnVisibilityChanged.Raise(true);
    EXPECT_TRUE(wasReadyInCallback);
    EXPECT_THAT(reports, ElementsAre(false));
}

}  // namespace
