#pragma once

#include <functional>

#include "content/assets.h"
#include "framework/core/currency.h"
#include "framework/core/level_set.h"
#include "framework/core/settings.h"

/// How the framework's records are read and checked; `LoadRecord` calls these.
namespace content {

void ReadRecord(const Json& json, VelmoraGames::VelmoraSettings& settings);
void ReadRecord(const Json& json, VelmoraGames::GameSettings& settings);
void ReadRecord(const Json& json, VelmoraGames::CurrencyScriptable& currency);

/// The fields that every kind of level has, its mini-games among them.
void ReadLevelFields(const Json& json, VelmoraGames::LevelBase& level);

/// The level set in `records/<name>.json`. `loadLevel` gives the level that an entry of its list names.
const VelmoraGames::LevelSet& LoadLevelSet(const std::string& name,
                                           const std::function<VelmoraGames::LevelBase&(const Json&)>& loadLevel);

}  // namespace content
