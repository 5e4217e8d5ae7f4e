#pragma once

#include <string>

#include "framework/core/velmora.h"
#include "platform/scene/component.h"

namespace VelmoraGames {

/// What every service does when it comes and when it goes.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

/// A component that is registered as `T`, its own type, from its creation until it is destroyed.
template <class T>
class BaseService : public platform::Component, public IService {
public:
    /// Registers and initializes the service, once.
    void Init() {
        if (IsInitialized) return;
        Velmora::AddService(Self());
        Initialize();
        IsInitialized = true;
    }

    void Initialize() override {}
    void DeInitialize() override {}

    /// What the keys of this service's stored values begin with.
    virtual std::string SaveKeyPrefix() const { return "Velmora."; }
    static const VelmoraSettings* GetSettings() { return Velmora::GetSettings(); }

    bool IsInitialized = false;

private:
    /// Ahead of ordinary components, so that a scene's services are registered before anything looks for them.
    static constexpr int kExecutionOrder = -99;

    int ExecutionOrder() const final { return kExecutionOrder; }
    void WhenCreated() final { Init(); }

    void WhenDestroyed() final {
        // A refused second instance must not take the live one's registration with it.
        if (Velmora::HasService<T>() && Velmora::GetService<T>() == this) Velmora::RemoveService(Self());
        DeInitialize();
    }

    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace VelmoraGames
