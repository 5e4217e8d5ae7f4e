/*
 * Copies the application's identifier and product name into the service at the first frame.
 */
#include "framework/services/notification_service.h"

#include "platform/device/device.h"

namespace VelmoraGames {

void NotificationService::AtFirstFrame() {
    identifier = platform::Device().applicationIdentifier;
    gameNameAndroid = gameNameIos = platform::Device().productName;
}

}  // namespace VelmoraGames
