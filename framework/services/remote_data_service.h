#pragma once

#include <map>
#include <string>

#include "framework/core/base_service.h"

namespace VelmoraGames {

/// The raw values that a remote-configuration provider has delivered. None is connected, so the game leaves it empty.
struct RemoteParameters {
    std::map<std::string, std::string> values;
};

/// Typed remote-configuration keys. A value that is missing or cannot be read gives the key's default.
class RemoteDataService final : public BaseService<RemoteDataService> {
public:
    /// Empty for a key without a value.
    static std::string GetRemoteParameter(const std::string& key);

    /// "AND" or "OR": how the time rule and the frequency rule combine.
    static std::string INTERSTITIAL_AD_INTERVAL_DEPENDENCY();
    static int INTERSTITIAL_AD_FREQUENCY_INTERVAL();
    /// In seconds.
    static int INTERSTITIAL_AD_TIME_INTERVAL();
    static int SHOW_FIRST_INT_AT_PLACEMENT();
    /// Whether this very version is under a store's review, which switches the three kinds of advert below off.
    static bool REVIEW_MODE();
    /// Has no effect: only the provider decides it.
    static void REVIEW_MODE(bool /*isUnderReview*/) {}
    static bool INTERSTITIALS_ACTIVE();
    static bool BANNERS_ACTIVE();
    static bool EMBEDDED_SQUARE_ACTIVE();
    static bool RV_RESET_INT_QUE();
};

}  // namespace VelmoraGames
