/*
 * Passes every log line to one current receiver, which a `LogSink` swaps for its own and puts back
 * when it dies.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

LogSink::Receiver& CurrentReceiver() {
    // Made at first use, so logging works even while other globals are being initialised.
    static LogSink::Receiver receiver = PrintLogLine;
    return receiver;
}

}  // namespace

void LogInfo(std::string_view line) {
    CurrentReceiver()(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    CurrentReceiver()(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    CurrentReceiver()(LogLevel::Error, line);
}

void PrintLogLine(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the read, because a view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.empty() ? "" : line.data());
}

LogSink::LogSink(Receiver receiver) : previous(std::exchange(CurrentReceiver(), std::move(receiver))) {}

LogSink::~LogSink() {
    // Sinks must die in the reverse order of their making, or an older one's receiver would
    // displace a newer one's.
    CurrentReceiver() = std::move(previous);
}

}  // namespace platform
