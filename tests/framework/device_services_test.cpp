/*
 * Checks the services that stand between the game and the device: analytics events, adverts,
 * remote settings, haptics, rating and the pause while the game is hidden. Each test adds the
 * services it needs to the stage, then feeds them through remote parameters, device events or
 * direct calls. Results are read from the log, the key-value store, the time scale and the
 * vibrations raised. Time stands still unless a test runs frames, which the advert rules depend
 * on.
 */
#include "framework/core/data_service.h"
#include "framework/services/ad_service.h"
#include "framework/services/haptic_service.h"
#include "framework/services/rating_service.h"
#include "framework/services/remote_data_service.h"
#include "framework/services/remote_event_service.h"
#include "framework/services/social_network_manager.h"
#include "platform/device/device.h"
#include "platform/device/key_value_store.h"
#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

class DeviceServicesTest : public EngineTest {
protected:
    template <class T>
    T& Add() {
        T& service = Stage().AddChild("Service").Add<T>();
        // Drops whatever was logged while the service was added, so a test sees just the lines its
        // own calls cause.
        logLines.clear();
        return service;
    }

    /// One "y" or "n" for each of `count` opportunities.
    static std::string Checks(AdService& ads, int count) {
        std::string answers;
        // Each call counts as an opportunity and moves the frequency rule on, so asking is not
        // free of effect.
        for (int i = 0; i < count; ++i) answers += ads.CheckInterstitial() ? 'y' : 'n';
        return answers;
    }

    // A reference to the live values: a test's assignment is what the services read next.
    std::map<std::string, std::string>& remote = Engine::Get<RemoteParameters>().values;
};

TEST_F(DeviceServicesTest, EventsReachBothAnalyticsOnceButARevivalEveryTime) {
    auto& events = Add<RemoteEventService>();
    // The second round repeats the same events. Those for levels and buildings are logged once,
    // while Revive is logged both times.
    for (int i = 0; i < 2; ++i) {
        events.LevelStart(0);
        events.LevelFail(100);
        events.Unlock("Turret");
        events.Upgrade("Turret", 2);
        events.Revive();
    }
    EXPECT_THAT(
        logLines,
        ElementsAre("Event analytics: level_start level=L00", "Progression analytics: Start level level=L00",
                    "Event analytics: level_fail level=L100", "Progression analytics: Fail level_fail level=L100",
                    "Event analytics: unlock building_name=turret",
                    "Progression analytics: unlock building_name=turret",
                    "Event analytics: upgrade building_name=turret level=L02",
                    "Progression analytics: upgrade building_name=turret level=L02", "Event analytics: revive",
                    "Progression analytics: revive", "Event analytics: revive", "Progression analytics: revive"));
    // These marks in the store are what stops a repeat. The key keeps the capital of Turret,
    // although the event itself is sent in lower case.
    for (const char* key : {"level_start_L00.Send", "unlock_Turret.Send", "upgrade_Turret_2.Send"}) {
        EXPECT_EQ(Store().GetString(key), "true") << key;
    }
    // The last number is the least count of digits, and the sign is not one of them: -5 at two
    // digits gives -05. Parts are joined by an underscore.
    EXPECT_EQ(RemoteEventService::EventFormatter({{"L", -5, 2}, {"S", 7, 0}}), "L-05_S7");
}

TEST_F(DeviceServicesTest, ClosedInterstitialResumesTheGameAndBlocksTheNextForAMinute) {
    auto& ads = Add<AdService>();
    EXPECT_TRUE(ads.CheckInterstitial());

    int closes = 0;
    ads.interstitialActions.close = [&] { ++closes; };
    // As a network stops the game while it shows one.
    SetWantedTimeScale(0);
    Device().isAudioPaused = true;
    ads.OnInterstitialClose();
    // A network may report the same close twice; the callback must run once.
    ads.OnInterstitialClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(RunningTimeScale(), 1);
    EXPECT_FALSE(Device().isAudioPaused);

    // The checks fall at 59.9 s and 60.1 s after the close, on either side of the minute.
    Run(59.9);
    EXPECT_FALSE(ads.CheckInterstitial());
    Run(0.2);
    EXPECT_TRUE(ads.CheckInterstitial());
}

TEST_F(DeviceServicesTest, RemoteKeysCombineTheTimeAndFrequencyRules) {
    // No frame runs between the checks, so a time rule of 60 s is never met and one of 0 s always
    // is. With AND and a frequency of 3, each third opportunity is granted. The dependency may
    // have blanks round it and be in small letters, but XOR is no rule and grants nothing. A
    // frequency of 0, below 0 or not a number, such as +-3, sets no limit, while +3 reads as 3.
    const struct {
        const char *dependency, *frequency, *time, *answers;
    } cases[] = {
        {"AND", "3", "0", "nnynny"},   {"AND", "3", "60", "nnnnnn"},   {" or ", "3", "60", "nnynny"},
        {"OR", "3", "0", "yyyyyy"},    {"AND", "0", "0", "yyyyyy"},    {"AND", "-1", "0", "yyyyyy"},
        {"XOR", "1", "0", "nnnnnn"},   {"", "3 times", "0", "yyyyyy"}, {"AND", "+3", "0", "nnynny"},
        {"AND", "+-3", "0", "yyyyyy"},
    };
    auto& ads = Add<AdService>();
    for (const auto& each : cases) {
        remote = {{"INTERSTITIAL_AD_INTERVAL_DEPENDENCY", each.dependency},
                  {"INTERSTITIAL_AD_FREQUENCY_INTERVAL", each.frequency},
                  {"INTERSTITIAL_AD_TIME_INTERVAL", each.time}};
        ads.OnInterstitialFail();
        EXPECT_EQ(Checks(ads, 6), each.answers) << each.dependency << ' ' << each.frequency << ' ' << each.time;
    }

    remote = {{"SHOW_FIRST_INT_AT_PLACEMENT", "2"}};
    // With the value 2 the first ask is refused and the second granted.
    EXPECT_FALSE(ads.CheckFirstSession());
    EXPECT_TRUE(ads.CheckFirstSession());
}

TEST_F(DeviceServicesTest, ReviewOfThisVersionSwitchesAdvertsOff) {
    Device().version = "1.2.3";
    remote = {{"BANNERS_ACTIVE", "True"}, {"REVIEW_MODE_ANDROID", "1.2.2"}};
    EXPECT_TRUE(RemoteDataService::BANNERS_ACTIVE());
    // Blanks round the version are ignored. A match switches banners off even though
    // BANNERS_ACTIVE still says True.
    remote["REVIEW_MODE_ANDROID"] = " 1.2.3 ";
    EXPECT_FALSE(RemoteDataService::BANNERS_ACTIVE());
}

TEST_F(DeviceServicesTest, HapticClipsAreChosenByNameOrIndexWhileHapticsAreOn) {
    std::vector<float> amplitudes;
    Haptics().OnVibration.Add(&probe, [&](const Vibration& each) {
        // Vibrations of zero length are left out, so the list holds those that would be felt.
        if (each.seconds > 0) amplitudes.push_back(each.amplitude);
    });
    auto& haptics = Add<HapticService>();
    // Two clips share a name on purpose: by name the later one plays, at 0.5, and index 0 still
    // reaches the first, at 0.25.
    haptics.HapticClips = {{"thud", {0.25f, 1, 1}}, {"thud", {0.5f, 1, 1}}};

    haptics.PlaySpecialHaptic("thud");
    haptics.PlaySpecialHaptic("buzz");
    // Of these, -1 and 2 lie outside the two clips and play nothing, as does the unknown name
    // above.
    for (const int index : {-1, 0, 2}) haptics.PlaySpecialHaptic(index);
    haptics.HapticEnabled(false);
    haptics.PlayPreset(HapticPreset::HeavyImpact);
    EXPECT_THAT(amplitudes, ElementsAre(0.5f, 0.25f));
}

TEST_F(DeviceServicesTest, RatingIsNotedOnlyOnceItIsAvailable) {
    auto& rating = Add<RatingService>();
    rating.isRatingAvailable = true;
    // With no DataService present the step must simply pass.
    Step();  // with nowhere to note it yet
    // Taken back before the DataService arrives, so the next step shows that its arrival alone
    // notes nothing.
    rating.isRatingAvailable = false;
    const auto& data = Add<DataService>();
    Step();
    EXPECT_FALSE(data.GetIsRateMeSent());
    rating.isRatingAvailable = true;
    Step();
    EXPECT_EQ(Store().GetString("Velmora.DataService.IsRateMeSent"), "true");
}

TEST_F(DeviceServicesTest, GameStandsStillWhileItIsHiddenWhateverElseResumes) {
    auto& social = Add<SocialNetworkManager>();
    auto& ads = Add<AdService>();
    Device().OnVisibilityChanged.Raise(true);  // shown before it was ever hidden
    // Hidden twice but shown once below: the hold is a state, not a count, so a single return must
    // end it.
    for (int i = 0; i < 2; ++i) Device().OnVisibilityChanged.Raise(false);
    EXPECT_EQ(RunningTimeScale(), 0);
    // Neither the end of a video nor a new wanted speed may wake a hidden game. The speed of 2 is
    // remembered and applies on return.
    ads.OnVideoSuccess();
    SetWantedTimeScale(2);
    EXPECT_EQ(RunningTimeScale(), 0);
    Device().OnVisibilityChanged.Raise(true);
    EXPECT_EQ(RunningTimeScale(), 2);

    // Gone while the game is hidden, it holds the game no longer.
    Device().OnVisibilityChanged.Raise(false);
    // The hold belongs to this service, so destroying it has to let the clock run again, with no
    // return event to do it.
    social.Object().Destroy();
    const double before = Now();
    Step(2);
    EXPECT_GT(Now(), before);
}

}  // namespace
