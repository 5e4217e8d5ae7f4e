#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/time/clock.h"

/// Starts the social-network service, and pauses the game while that service hides it.
class SocialNetworkManager final : public platform::Component {
public:
    /// Whose hold stops the game's time while it is hidden.
    static constexpr std::string_view kTimeHolder = "hidden";

    void InitCallback();
    void OnHideGame(bool isGameShown);

private:
    void WhenCreated() override;

    /// Held while the service hides the game, and let go of with this component.
    platform::TimeHold hidden;
};
