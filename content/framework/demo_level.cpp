/*
 * Loads the demonstration's levels as records and gives each a template. Reading fills in the
 * level's fields; building comes later, when the template is used, and adds the level handler, a
 * child for each mini-game and the canvas.
 */
#include "content/framework/demo_level.h"

#include "content/framework/records.h"
#include "content/ui/screens.h"
#include "framework/core/level_handler.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

MiniGameHandlerBase& AddHandlerOfKind(SceneObject& object, const MiniGameBase* miniGame) {
    if (dynamic_cast<const SecondMiniGame*>(miniGame) != nullptr) return object.Add<SecondMiniGameHandler>();
    if (dynamic_cast<const ThirdMiniGame*>(miniGame) != nullptr) return object.Add<ThirdMiniGameHandler>();
    // A mini-game of a new kind lands here unless it gets a test of its own above.
    return object.Add<DefaultMiniGameHandler>();
}

void BuildLevel(SceneObject& root, const TemplateLevel& level) {
    root.Add<TemplateLevelHandler>();
    for (const MiniGameBase* miniGame : level.MiniGames) {
        AddHandlerOfKind(root.AddChild(miniGame->MiniGameID), miniGame).miniGameID = miniGame->MiniGameID;
    }
    AddLevelCanvas(root);
}

}  // namespace

void ReadRecord(const Json& json, TemplateLevel& level) {
    ReadLevelFields(json, level);
    // Refers to the level instead of copying it, so the record must outlive the template.
    level.Template = {level.name, [&level](SceneObject& root) { BuildLevel(root, level); }};
}

TemplateLevel& LoadDemoLevel(const Json& reference) {
    return LoadRecord<TemplateLevel>(reference);
}

}  // namespace content
