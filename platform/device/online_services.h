#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/event.h"

/// Stand-ins for outside services. None is connected: they write to the log what they would send.
namespace platform {

using AnalyticsFields = std::vector<std::pair<std::string, std::string>>;

class EventAnalytics {
public:
    void LogEvent(const std::string& name, const AnalyticsFields& parameters = {});
};

enum class ProgressionStatus { Start, Complete, Fail };

class ProgressionAnalytics {
public:
    void Initialize();
    void ProgressEvent(ProgressionStatus status, const std::string& progression, const AnalyticsFields& fields);
    void CustomEvent(const std::string& name, const AnalyticsFields& fields = {});
};

/// Initializes at once, and reports the game hidden while its window is minimised.
class SocialNetwork {
public:
    bool IsInitialized() const { return isInitialized; }
    /// The callbacks end with `owner`.
    void Initialize(const Tracked& owner, std::function<void()> onComplete, std::function<void(bool)> onVisibility);
    void ReportActivation();

private:
    bool isInitialized = false;
};

}  // namespace platform
