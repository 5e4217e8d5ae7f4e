#pragma once

#include <string>
#include <string_view>

/// For the names and values that are exchanged with outside services. Only ASCII letters have a case here.
namespace VelmoraGames {

std::string ToLower(std::string text);
/// Without the white space at either end.
std::string Trim(std::string_view text);

}  // namespace VelmoraGames
