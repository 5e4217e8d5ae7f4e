/*
 * Loads and unloads both kinds of level: a scene level through the scene service's level slot, a
 * template level as an object under the level service. Unloading a template level destroys its
 * registered handler's object, and does nothing without a handler.
 */
#include "framework/core/level_set.h"

#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"

namespace VelmoraGames {

void LevelBase::Init(ILevelHandler& levelHandler) {
    LevelHandler = levelHandler;
}

void SceneLevel::LoadLevel() {
    Velmora::GetService<SceneService>()->LoadScene(Scene.ScenePath, SceneService::kLevelSlot);
}

void SceneLevel::UnloadLevel() {
    // Loading no scene leaves the slot empty.
    Velmora::GetService<SceneService>()->LoadScene("", SceneService::kLevelSlot);
}

void TemplateLevel::LoadLevel() {
    platform::Placement placement;
    placement.parent = &Velmora::GetService<LevelService>()->Object();
    spawnedLevelObject = Template.InstantiateObject(placement);
}

void TemplateLevel::UnloadLevel() {
    if (LevelHandler) LevelHandler->OwnerObject().Destroy();
}

}  // namespace VelmoraGames
