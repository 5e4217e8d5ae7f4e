#pragma once

#include "platform/scene/component.h"

/// Starts the social-network service, and pauses the game while that service hides it.
class SocialNetworkManager final : public platform::Component {
public:
    void InitCallback();
    void OnHideGame(bool isGameShown);

private:
    void WhenCreated() override;
};
