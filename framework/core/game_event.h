#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/records.h"

/// Hears a `GameEvent`.
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

/// A broadcast that lives in a record, so that whoever raises it and whoever hears it need not know each other.
class GameEvent final : public platform::Record {
public:
    /// Calls the listeners from the last registered to the first. One that is added or removed meanwhile is not called.
    void Raise();
    void AddListener(IGameEventListener& listener);
    void RemoveListener(IGameEventListener& listener);

private:
    bool HasListener(const IGameEventListener& listener) const;

    std::vector<platform::Ref<IGameEventListener>> eventListeners;
};

/// Answers a `GameEvent` with its `response`, from its first frame until it is first disabled.
class GameEventListener final : public platform::Component, public IGameEventListener {
public:
    void OnEventRaised() override { response.Raise(); }

    GameEvent* gameEvent = nullptr;
    platform::Event<> response;

private:
    void AtFirstFrame() override;
    void WhenDisabled() override;
};
