#pragma once

#include "framework/core/base_service.h"

namespace VelmoraGames {

/// Sets the device up when the application starts.
class ApplicationService final : public BaseService<ApplicationService> {
public:
    void Initialize() override;
    void SetFrameRate();

    static bool HasInternetReachability();
    /// The kind of phone that the game is tuned for.
    static bool Android() { return true; }
    static bool iOS() { return false; }
};

}  // namespace VelmoraGames
