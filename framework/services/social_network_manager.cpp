/*
 * Starts the social-network service when the component is created, or just reports an activation
 * if the service is already running. The callbacks given at the start then drive the rest: one
 * reports how the start went, the other takes and releases the hold on the game's time.
 */
#include "framework/services/social_network_manager.h"

#include "platform/device/online_services.h"
#include "platform/log.h"
#include "platform/time/clock.h"

using namespace platform;

void SocialNetworkManager::WhenCreated() {
    auto& network = Engine::Get<SocialNetwork>();
    if (network.IsInitialized()) return network.ReportActivation();
    network.Initialize(
        *this, [this] { InitCallback(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void SocialNetworkManager::InitCallback() {
    auto& network = Engine::Get<SocialNetwork>();
    if (!network.IsInitialized()) return LogInfo("Initializing the social-network service failed.");
    network.ReportActivation();
    LogInfo("The social-network service has been initialized.");
}

void SocialNetworkManager::OnHideGame(bool isGameShown) {
    // The service may say either twice over.
    if (isGameShown && hidden.IsHolding()) {
        hidden.Release();
    } else if (!isGameShown && !hidden.IsHolding()) {
        // Storing the hold in the member keeps time stopped after this call returns.
        hidden = HoldTime(kTimeHolder);
    }
}
