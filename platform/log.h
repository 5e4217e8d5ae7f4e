#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

/// Writes a line to standard error, where the log goes while no `LogSink` lives.
void PrintLogLine(LogLevel level, std::string_view line);

/// Receives every log line for as long as it lives. Sinks nest; the newest one hears.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Receiver previous;
};

}  // namespace platform
