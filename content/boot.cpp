/*
 * Takes the content from files to a first scene in a fixed order: the assets folder, the art, the
 * settings, the panels and both level sets, then the scenes that use them. Since all this happens
 * before the first frame, bad data shows at once.
 */
#include "content/boot.h"

#include "content/effects.h"
#include "content/framework/demo_level.h"
#include "content/framework/records.h"
#include "content/framework/scenes.h"
#include "content/game/levels.h"
#include "content/models.h"
#include "content/sprites.h"
#include "content/ui/panel_templates.h"
#include "game/hud/debug_options.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

/// The names of the assets in and below one of the asset folders, sorted.
std::vector<std::string> AssetNames(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    // On an error the iterator becomes the end iterator, so the loop just stops. The check after
    // it tells a failure from a normal end.
    for (std::filesystem::recursive_directory_iterator each(folder, error), end; each != end; each.increment(error)) {
        if (each->path().extension() != extension) continue;
        // The name is relative and has no extension: sprites/icons/app.svg gives "icons/app".
        names.push_back(each->path().lexically_relative(folder).replace_extension().generic_string());
    }
    if (error) throw ContentError("cannot read the assets in " + folder.string() + ": " + error.message());
    // The order of directory entries is unspecified, so sorting keeps the order of loading the
    // same everywhere.
    std::ranges::sort(names);
    return names;
}

/// Those that are first needed in the middle of a match too, so that a bad one stops the start instead.
void LoadAllArt(const std::filesystem::path& assetsDir) {
    for (const std::string& name : AssetNames(assetsDir / "sprites", ".svg")) LoadSprite(name);
    for (const std::string& name : AssetNames(assetsDir / "models", ".json")) LoadModel(name);
    for (const std::string& name : AssetNames(assetsDir / "effects", ".json")) EffectTemplate(name);
}

}  // namespace

void Boot(const BootOptions& options) {
    SetAssetsDir(options.assetsDir);
    LoadAllArt(options.assetsDir);

    LoadRecord<GameSettings>(GameSettings::kName);
    auto& settings = LoadRecord<VelmoraSettings>(VelmoraSettings::kName);
    // Overwrites what the file gave, in the record that later code finds by name.
    if (options.demo) settings.InitialScene = settings.GameScene = {kDemoScene};

    DebugOptions::Register();
    ui::CheckPanelTemplates();
    const LevelSet& gameLevels = LoadLevelSet("LevelSet", LoadLevel);
    RegisterFrameworkScenes(gameLevels, LoadLevelSet("demo/LevelSet", LoadDemoLevel));
    Scenes().Load(kLoadingScene);
}

}  // namespace content
