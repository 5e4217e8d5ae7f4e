#pragma once

#include <string>
#include <vector>

#include "framework/core/settings.h"
#include "platform/scene/records.h"
#include "platform/scene/template.h"

namespace VelmoraGames {

class ILevelHandler;
struct MiniGameBase;

/// The record of one level.
class LevelBase : public platform::Record {
public:
    virtual const std::string& DynamicID() const { return ID; }
    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;
    void Init(ILevelHandler& levelHandler);

    std::string ID;
    /// Whether the level comes again once the whole set has been played.
    bool CanRepeat = false;
    std::string HeaderText;
    /// In playing order.
    std::vector<const MiniGameBase*> MiniGames;

    /// The handler that runs this level, from its registration on.
    platform::Ref<ILevelHandler> LevelHandler;
};

/// A level that is a scene of its own, loaded behind the overlay.
class SceneLevel final : public LevelBase {
public:
    void LoadLevel() override;
    void UnloadLevel() override;

    SceneReference Scene;
};

/// A level that is made from a template, under the level service's object.
class TemplateLevel final : public LevelBase {
public:
    void LoadLevel() override;
    void UnloadLevel() override;
    platform::SceneObject* SpawnedLevelObject() const { return spawnedLevelObject; }

    platform::ObjectTemplate Template;

private:
    platform::Ref<platform::SceneObject> spawnedLevelObject;
};

/// The levels, in the order in which they are first played.
struct LevelSet : platform::Record {
    std::vector<LevelBase*> Levels;
};

}  // namespace VelmoraGames
