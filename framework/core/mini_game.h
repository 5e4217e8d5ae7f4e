#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/records.h"

namespace platform {
class VirtualCamera;
}

namespace VelmoraGames {

class ILevelHandler;

/// The record of one step of a level.
struct MiniGameBase : platform::Record {
    /// Pairs the record with the handler of the same id.
    std::string MiniGameID;
    /// Whether the handler's object is active before its turn, and after it.
    bool IsActiveOnInit = false;
    bool IsActiveOnComplete = false;
    std::string HeaderText;
};

struct DefaultMiniGame final : MiniGameBase {};
struct SecondMiniGame final : MiniGameBase {};
struct ThirdMiniGame final : MiniGameBase {};

/// One step of a level, as the level's handler and its listeners see it.
class IMiniGameHandler {
public:
    virtual ~IMiniGameHandler() = default;

    virtual const std::string& MiniGameID() const = 0;
    /// Null until the handler is initialized.
    virtual const MiniGameBase* MiniGame() const = 0;
    virtual void Initialize(ILevelHandler& levelHandler, const MiniGameBase& miniGame) = 0;

    /// Each takes effect once in the handler's life.
    virtual void StartMiniGame() = 0;
    virtual void CompleteMiniGame(bool isFail) = 0;

    /// Whether its object is active.
    virtual bool IsActive() const = 0;
    virtual void SetActiveState(bool isActive) = 0;
    /// Whether the handler itself is enabled.
    virtual bool IsPlaying() const = 0;
    virtual void SetPlayingState(bool isPlaying) = 0;

    bool IsStarted = false;
    bool IsComplete = false;
    platform::Event<IMiniGameHandler&> OnMiniGameStart;
    /// With whether it failed.
    platform::Event<IMiniGameHandler&, bool> OnMiniGameComplete;
};

/// Runs one step of a level, with a camera set-up of its own if it has one. A kind calls `CompleteMiniGame` when done.
class MiniGameHandlerBase : public platform::Component, public IMiniGameHandler {
public:
    const std::string& MiniGameID() const final { return miniGameID; }
    const MiniGameBase* MiniGame() const override { return miniGame; }
    void Initialize(ILevelHandler& owner, const MiniGameBase& record) override;
    void StartMiniGame() override;
    void CompleteMiniGame(bool isFail) override;

    bool IsActive() const final { return Object().IsActiveSelf(); }
    void SetActiveState(bool isActive) override { Object().SetActive(isActive); }
    bool IsPlaying() const final { return IsEnabled(); }
    void SetPlayingState(bool isPlaying) override { SetEnabled(isPlaying); }
    virtual void SetCameraState(bool isEnabled);

    /// The level's handler, if it is a `Handler`.
    template <class Handler>
    Handler* GetLevelHandler() const {
        return dynamic_cast<Handler*>(levelHandler.Get());
    }

    std::string miniGameID;
    platform::Ref<platform::VirtualCamera> virtualCamera;

private:
    virtual void Init() {}
    virtual void MiniGameStarted() {}
    virtual void MiniGameCompleted(bool /*isFail*/) {}

    platform::Ref<ILevelHandler> levelHandler;
    const MiniGameBase* miniGame = nullptr;
};

/// A mini-game handler that reads its record as a `T`.
template <class T>
class MiniGameHandlerOf : public MiniGameHandlerBase {
public:
    /// Null for a record of another kind.
    const T* GetMiniGame() const { return dynamic_cast<const T*>(MiniGame()); }
};

class DefaultMiniGameHandler final : public MiniGameHandlerOf<DefaultMiniGame> {};
class SecondMiniGameHandler final : public MiniGameHandlerOf<SecondMiniGame> {};
class ThirdMiniGameHandler final : public MiniGameHandlerOf<ThirdMiniGame> {};

}  // namespace VelmoraGames
