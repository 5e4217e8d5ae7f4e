#pragma once

#include <vector>

#include "framework/core/level_set.h"
#include "framework/core/mini_game.h"
#include "framework/core/velmora.h"

namespace VelmoraGames {

class GameService;
class LevelCanvasHandler;
class LevelService;
enum class GameState;

/// The root of the running level, as the level service and the level's UI see it.
class ILevelHandler {
public:
    virtual ~ILevelHandler() = default;

    virtual platform::SceneObject& OwnerObject() const = 0;
    /// Null until the handler is initialized, and for a level of another kind than the handler's.
    virtual LevelBase* Level() const = 0;
    virtual bool HasMiniGame() const = 0;
    virtual void Initialize(LevelBase* level) = 0;

    /// Each takes effect once in the handler's life.
    virtual void StartLevel() = 0;
    virtual void CompleteLevel(bool isFail) = 0;

    bool IsStarted = false;
    bool IsComplete = false;

    /// With the level's number; the end also says whether it failed.
    platform::Event<int, ILevelHandler&> OnLevelStart;
    platform::Event<int, ILevelHandler&, bool> OnLevelComplete;
    /// With the mini-game's index; the end also says whether it failed.
    platform::Event<int, IMiniGameHandler&> OnMiniGameStart;
    platform::Event<int, IMiniGameHandler&, bool> OnMiniGameComplete;
};

/// Registers a level when it is enabled, starts it when the game does, and runs its mini-games one after the other.
/// Kinds derive from `LevelHandlerOf`.
class LevelHandlerBase : public platform::Component, public ILevelHandler {
public:
    platform::SceneObject& OwnerObject() const final { return Object(); }
    LevelBase* Level() const final { return level; }
    /// Keeps a record of the handler's kind, and null for any other.
    void SetLevel(LevelBase* record);
    bool HasMiniGame() const final { return !currentMiniGameHandlers.empty(); }
    void Initialize(LevelBase* record) override;
    void StartLevel() override;
    void CompleteLevel(bool isFail) override;

    const std::vector<const MiniGameBase*>& MiniGames() const;
    int MiniGameIndex() const { return miniGameIndex; }
    /// How many handlers are paired with a record.
    int CurrentMiniGameHandlerCountInLevel() const { return static_cast<int>(currentMiniGameHandlers.size()); }
    LevelCanvasHandler* GetLevelCanvasHandler() const { return levelCanvasHandler; }
    void SetLevelCanvasHandler(LevelCanvasHandler* handler);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    CachedService<GameService> gameService;
    CachedService<LevelService> levelService;

private:
    virtual bool IsOfMyKind(const LevelBase* record) const = 0;
    virtual void Init() = 0;
    virtual void LevelStarted() {}
    virtual void LevelCompleted(bool /*isFail*/) {}

    void OnGameStateChange(GameState state);
    void FetchMiniGames();
    void InitializeMiniGames();
    /// The place of the first record with the handler's id.
    std::size_t RecordIndexOf(const IMiniGameHandler& handler) const;
    void StartNextMiniGame();
    void HandleOnMiniGameStart(IMiniGameHandler& handler);
    void HandleOnMiniGameComplete(IMiniGameHandler& handler, bool isFail);

    LevelBase* level = nullptr;
    platform::Ref<LevelCanvasHandler> levelCanvasHandler;
    std::vector<platform::Ref<IMiniGameHandler>> currentMiniGameHandlers;  ///< In playing order.
    int miniGameIndex = 0;
};

/// A handler for levels of kind `T`.
template <class T>
class LevelHandlerOf : public LevelHandlerBase {
public:
    T* GetLevel() const { return static_cast<T*>(Level()); }

private:
    bool IsOfMyKind(const LevelBase* record) const final { return dynamic_cast<const T*>(record) != nullptr; }
};

/// The starting point for a template level's handler: each hook only says, as an error, that it was reached.
class TemplateLevelHandler final : public LevelHandlerOf<TemplateLevel> {
private:
    void Init() override;
    void LevelStarted() override;
    void LevelCompleted(bool isFail) override;
};

}  // namespace VelmoraGames
