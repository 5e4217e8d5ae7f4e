/*
 * Reads positive decimal numbers strictly and builds command-line options on that reading. The
 * check and the callback use the same parser, so they agree on what is valid.
 */
#include "host/command_line.h"

#include <cmath>

namespace host {

std::optional<double> ParsePositiveDecimal(std::string_view text) {
    if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) return std::nullopt;
    double number = 0;
    const char* end = text.data() + text.size();
    // The general format reads no hexadecimal, and a number too large to hold is an error.
    const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::general);
    // `5px` and `0x10` stop short of the end and `0` fails the last test, while `.5` and `1e3`
    // pass.
    if (error != std::errc() || stop != end || !std::isfinite(number) || number <= 0) return std::nullopt;
    return number;
}

CLI::Option* AddPositiveOption(CLI::App& app, const std::string& name, std::function<void(double)> take,
                               const std::string& description) {
    // CLI11 runs the check before the callback, so the dereference in the callback does not meet
    // an empty result.
    return app
        .add_option_function<std::string>(
            name, [take](const std::string& text) { take(*ParsePositiveDecimal(text)); }, description)
        ->type_name("NUMBER")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParsePositiveDecimal(text) ? std::string() : "must be a finite number above 0";
            },
            ""));
}

}  // namespace host
