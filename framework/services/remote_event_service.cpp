/*
 * Reports game events to two analytics services held by the engine, and uses the save service to
 * keep most of them to a single report. A level, unlock or upgrade event builds a key and claims
 * it before anything is sent; a key claimed earlier ends the call. A revival has no key. Level
 * events reach the second service as progression steps, the others as custom events.
 */
#include "framework/services/remote_event_service.h"

#include <cstdint>

#include <fmt/core.h>

#include "framework/core/save_service.h"
#include "framework/services/text.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr const char* kSentSuffix = ".Send";
constexpr int kLevelDigits = 2;

ProgressionAnalytics& Progression() {
    return Engine::Get<ProgressionAnalytics>();
}

std::string LevelText(int level) {
    return RemoteEventService::EventFormatter("L", level, kLevelDigits);
}

/// Marks an event key as sent, and says whether that was the first time.
bool Claim(const std::string& eventKey) {
    if (RemoteEventService::IsSent(eventKey)) return false;
    // The key is marked before the report goes out, so a report that gets lost is not repeated.
    RemoteEventService::Send(eventKey);
    return true;
}

void ReportLevelOnce(const std::string& name, int level, ProgressionStatus status, const std::string& progression) {
    // Level 7 gives the key "level_start_L07". The key contains the formatted level, so a change
    // to that format would let events that were already sent go out again.
    if (!Claim(name + "_" + LevelText(level))) return;
    const AnalyticsFields fields{{"level", LevelText(level)}};
    RemoteEventService::SendEvent(name, fields);
    Progression().ProgressEvent(status, progression, fields);
}

void ReportCustom(const std::string& name, const AnalyticsFields& fields) {
    RemoteEventService::SendEvent(name, fields);
    Progression().CustomEvent(name, fields);
}

}  // namespace

void RemoteEventService::Initialize() {
    Progression().Initialize();
}

void RemoteEventService::LevelStart(int level) {
    ReportLevelOnce("level_start", level, ProgressionStatus::Start, "level");
}

void RemoteEventService::LevelComplete(int level) {
    ReportLevelOnce("level_complete", level, ProgressionStatus::Complete, "level");
}

void RemoteEventService::LevelFail(int level) {
    ReportLevelOnce("level_fail", level, ProgressionStatus::Fail, "level_fail");
}

void RemoteEventService::Unlock(const std::string& buildingName) {
    // The key keeps the name's own case while the reported field is in lower case, so "Mill" and
    // "mill" are claimed separately but reported alike.
    if (Claim("unlock_" + buildingName)) ReportCustom("unlock", {{"building_name", ToLower(buildingName)}});
}

void RemoteEventService::Upgrade(const std::string& buildingName, int level) {
    // The key holds the plain number, as in "upgrade_Mill_3", whereas the reported level is "L03".
    if (!Claim(fmt::format("upgrade_{}_{}", buildingName, level))) return;
    ReportCustom("upgrade", {{"building_name", ToLower(buildingName)}, {"level", LevelText(level)}});
}

void RemoteEventService::Revive() {
    ReportCustom("revive", {});
}

std::string RemoteEventService::EventFormatter(const std::vector<NumberedText>& entries) {
    std::string joined;
    for (const NumberedText& entry : entries) {
        // An entry has at least one digit and is never empty, so an empty result means that this
        // is the first entry.
        if (!joined.empty()) joined += '_';
        joined += EventFormatter(entry.prefix, entry.value, entry.numDigits);
    }
    return joined;
}

// With the prefix "L" and 2 digits, 7 gives "L07", -7 gives "L-07" and 123 gives "L123". The value
// is widened to 64 bits because the smallest int has no positive counterpart in an int. The width
// is kept at 1 or more, as the formatter refuses a negative one.
std::string RemoteEventService::EventFormatter(const std::string& prefix, int value, int numDigits) {
    // The sign is not one of the digits.
    return fmt::format("{}{}{:0{}}", prefix, value < 0 ? "-" : "", std::abs(std::int64_t{value}),
                       std::max(numDigits, 1));
}

bool RemoteEventService::IsSent(const std::string& eventType) {
    return SaveService::Get(eventType + kSentSuffix, false);
}

void RemoteEventService::Send(const std::string& eventType) {
    SaveService::Set(eventType + kSentSuffix, true);
}

void RemoteEventService::SendEvent(const std::string& name, const AnalyticsFields& parameters) {
    Engine::Get<EventAnalytics>().LogEvent(name, parameters);
}

}  // namespace VelmoraGames
