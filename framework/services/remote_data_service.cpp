/*
 * Reads remote-configuration values as text and turns them into numbers, switches and words. Every
 * read goes through GetRemoteParameter, which looks in one map shared through the engine. Nothing
 * is cached here, so a changed value counts from the next call. The switches for the three kinds
 * of advert ask REVIEW_MODE first and stay off while it holds.
 */
#include "framework/services/remote_data_service.h"

#include <charconv>
#include <string_view>

#include "framework/services/text.h"
#include "platform/device/device.h"

using namespace platform;

namespace VelmoraGames {

namespace {

int RemoteInt(const std::string& key, int defaultValue) {
    const std::string text = Trim(RemoteDataService::GetRemoteParameter(key));
    std::string_view digits = text;
    // A plus sign may lead, as in any integer written out; a minus sign may not follow it.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return defaultValue;
    }
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The parse must succeed and use up all the text: "+15" and " 15 " give 15, while "15s",
    // "1.5", an empty text or a number too large for an int gives the default.
    return error == std::errc() && stop == end ? value : defaultValue;
}

bool RemoteSwitch(const std::string& key) {
    // A missing key reads as empty and so counts as off, as do "1" and "yes".
    return ToLower(Trim(RemoteDataService::GetRemoteParameter(key))) == "true";
}

}  // namespace

std::string RemoteDataService::GetRemoteParameter(const std::string& key) {
    const auto& values = Engine::Get<RemoteParameters>().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : "";
}

std::string RemoteDataService::INTERSTITIAL_AD_INTERVAL_DEPENDENCY() {
    const std::string text = GetRemoteParameter("INTERSTITIAL_AD_INTERVAL_DEPENDENCY");
    // The text is returned as it was delivered, so a caller that compares it has to trim it and
    // settle its case first.
    return text.empty() ? "AND" : text;
}

int RemoteDataService::INTERSTITIAL_AD_FREQUENCY_INTERVAL() {
    return RemoteInt("INTERSTITIAL_AD_FREQUENCY_INTERVAL", 1);
}

int RemoteDataService::INTERSTITIAL_AD_TIME_INTERVAL() {
    return RemoteInt("INTERSTITIAL_AD_TIME_INTERVAL", 60);
}

int RemoteDataService::SHOW_FIRST_INT_AT_PLACEMENT() {
    return RemoteInt("SHOW_FIRST_INT_AT_PLACEMENT", 1);
}

bool RemoteDataService::REVIEW_MODE() {
    const std::string version = GetRemoteParameter("REVIEW_MODE_ANDROID");
    // The first test keeps a missing value from matching an empty device version.
    return !version.empty() && Trim(version) == Device().version;
}

bool RemoteDataService::INTERSTITIALS_ACTIVE() {
    return !REVIEW_MODE() && RemoteSwitch("INTERSTITIALS_ACTIVE");
}

bool RemoteDataService::BANNERS_ACTIVE() {
    return !REVIEW_MODE() && RemoteSwitch("BANNERS_ACTIVE");
}

bool RemoteDataService::EMBEDDED_SQUARE_ACTIVE() {
    return !REVIEW_MODE() && RemoteSwitch("EMBEDDED_SQUARE_ACTIVE");
}

bool RemoteDataService::RV_RESET_INT_QUE() {
    return RemoteSwitch("RV_RESET_INT_QUE");
}

}  // namespace VelmoraGames
