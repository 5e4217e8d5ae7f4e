#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "framework/core/base_service.h"

namespace VelmoraGames {

/// The entry points of local notifications, and what a scheduler would need. None is connected, so nothing is sent.
class NotificationService final : public BaseService<NotificationService> {
public:
    void SendNotification(const std::string& /*body*/, std::chrono::system_clock::time_point /*notificationDate*/) {}
    void RemoveScheduledNotifications() {}

    std::vector<std::string> notifications;
    std::vector<int> notificationHours{6, 12, 24, 48};

    /// Known from the first frame on.
    std::string identifier;
    std::string gameNameAndroid;
    std::string gameNameIos;

private:
    void AtFirstFrame() override;
};

}  // namespace VelmoraGames
