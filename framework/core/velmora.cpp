/*
 * Looks up the two settings records by name and writes the registry's log lines, for which it
 * turns a compiler's type name into a dotted one.
 */
#include "framework/core/velmora.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "framework/core/settings.h"
#include "platform/log.h"

using namespace platform;

namespace VelmoraGames {

namespace {

/// Such as "VelmoraGames.GameService".
std::string FullNameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, so free must release it. On failure it
    // returns null, and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    // Each search goes on from the dot just written, which cannot be the start of another "::".
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace

const VelmoraSettings* Velmora::GetSettings() {
    return Records().Find<VelmoraSettings>(VelmoraSettings::kName);
}

const GameSettings* Velmora::GetGameSettings() {
    return Records().Find<GameSettings>(GameSettings::kName);
}

void Velmora::LogAlreadyRegistered(const std::type_info& type) {
    LogInfo(FullNameOf(type) + " service is already registered.");
}

void Velmora::LogMissing(const std::type_info& type) {
    LogInfo("There is no service : " + FullNameOf(type));
}

}  // namespace VelmoraGames
