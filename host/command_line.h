#pragma once

#include <charconv>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace host {

/// The number that `text` writes in decimal digits alone: nothing for an empty text, a sign, a space, a base prefix or
/// a number that does not fit, none of which may quietly become some other number. Leading zeros change nothing.
template <std::integral Number>
std::optional<Number> ParseDecimal(std::string_view text) {
    // `from_chars` would take a minus sign for a signed type.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// A finite number above 0 in decimal, with or without a fraction and an exponent; no sign, space or hexadecimal.
std::optional<double> ParsePositiveDecimal(std::string_view text);

/// Adds an option that takes a whole number from `least` to `most` in decimal, and refuses anything else in words.
template <std::integral Number>
CLI::Option* AddWholeOption(CLI::App& app, const std::string& name, std::function<void(Number)> take,
                            const std::string& description, Number least,
                            Number most = std::numeric_limits<Number>::max()) {
    const std::string range = fmt::format("must be a whole number from {} to {}", least, most);
    return app
        .add_option_function<std::string>(
            name, [take](const std::string& text) { take(*ParseDecimal<Number>(text)); }, description)
        ->type_name("N")
        ->check(CLI::Validator(
            [=](const std::string& text) {
                const auto number = ParseDecimal<Number>(text);
                return number && *number >= least && *number <= most ? std::string() : range;
            },
            ""));
}

/// Adds an option that takes a finite number above 0 in decimal.
CLI::Option* AddPositiveOption(CLI::App& app, const std::string& name, std::function<void(double)> take,
                               const std::string& description);

}  // namespace host
