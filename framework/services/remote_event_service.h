#pragma once

#include <string>
#include <vector>

#include "framework/core/base_service.h"
#include "platform/device/online_services.h"

namespace VelmoraGames {

/// Reports the game's events to both analytics services: a revival each time, all else once per installation.
class RemoteEventService final : public BaseService<RemoteEventService> {
public:
    /// A number behind a prefix, written with at least `numDigits` digits.
    struct NumberedText {
        std::string prefix;
        int value = 0;
        int numDigits = 0;
    };

    void Initialize() override;
    std::string SaveKeyPrefix() const override { return "Velmora.RemoteEventService"; }

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void Unlock(const std::string& buildingName);
    void Upgrade(const std::string& buildingName, int level);
    void Revive();

    /// Joined by "_".
    static std::string EventFormatter(const std::vector<NumberedText>& entries);
    static std::string EventFormatter(const std::string& prefix, int value, int numDigits);
    static bool IsSent(const std::string& eventType);
    /// Marks an event key as sent.
    static void Send(const std::string& eventType);
    static void SendEvent(const std::string& name, const platform::AnalyticsFields& parameters);
};

}  // namespace VelmoraGames
