/*
 * Lowers ASCII letters and trims ASCII white space without consulting the locale.
 */
#include "framework/services/text.h"

namespace VelmoraGames {

std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Empty text and pure white space end here, so the search for the last character below is sure
    // to find one.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

}  // namespace VelmoraGames
