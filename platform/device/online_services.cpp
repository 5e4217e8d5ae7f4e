/*
 * Turns calls to outside services into log lines; only SocialNetwork keeps state, and it also
 * hands its visibility callback to the device's `OnVisibilityChanged`.
 */
#include "platform/device/online_services.h"

#include "platform/device/device.h"
#include "platform/log.h"

namespace platform {

namespace {

void LogWithFields(std::string line, const AnalyticsFields& fields) {
    // Completing "level3" with the field score=120 logs "Progression analytics: Complete level3
    // score=120". The fields are a list, so their order is kept and a repeated name appears again.
    for (const auto& [name, value] : fields) line.append(" ").append(name).append("=").append(value);
    LogInfo(line);
}

std::string NameOf(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return {};
}

}  // namespace

void EventAnalytics::LogEvent(const std::string& name, const AnalyticsFields& parameters) {
    LogWithFields("Event analytics: " + name, parameters);
}

void ProgressionAnalytics::Initialize() {
    LogInfo("Progression analytics: initialized");
}

void ProgressionAnalytics::ProgressEvent(ProgressionStatus status, const std::string& progression,
                                         const AnalyticsFields& fields) {
    LogWithFields("Progression analytics: " + NameOf(status) + " " + progression, fields);
}

void ProgressionAnalytics::CustomEvent(const std::string& name, const AnalyticsFields& fields) {
    LogWithFields("Progression analytics: " + name, fields);
}

void SocialNetwork::Initialize(const Tracked& owner, std::function<void()> onComplete,
                               std::function<void(bool)> onVisibility) {
    // Set before `onComplete` runs, which happens inside this call, so a callback that asks
    // IsInitialized gets true.
    isInitialized = true;
    // Either callback may be empty and is then skipped, since calling an empty one would throw.
    if (onVisibility) Device().OnVisibilityChanged.Add(&owner, std::move(onVisibility));
    if (onComplete) onComplete();
}

void SocialNetwork::ReportActivation() {
    LogInfo("Social network: app activated");
}

}  // namespace platform
