#pragma once

#include <typeinfo>

#include "platform/scene/scene_manager.h"

namespace VelmoraGames {

struct GameSettings;
struct VelmoraSettings;

/// The registry through which all code reaches a service by its type.
class Velmora {
public:
    /// Null while the application has no such record.
    static const VelmoraSettings* GetSettings();
    static const GameSettings* GetGameSettings();

    /// A second service of a registered type is refused.
    template <class T>
    static void AddService(T& service) {
        if (HasService<T>()) return LogAlreadyRegistered(typeid(T));
        Registered<T>() = service;
    }

    /// The registered `T`; else an active one in the loaded scenes, initialized on the spot; else null.
    template <class T>
    static T* GetService() {
        if (T* registered = Registered<T>()) return registered;
        if (T* found = platform::Scenes().FindComponent<T>()) {
            found->Init();
        } else {
            LogMissing(typeid(T));
        }
        return Registered<T>();
    }

    /// Never searches the scenes, so it is safe to ask while they are torn down.
    template <class T>
    static bool HasService() {
        return Registered<T>() != nullptr;
    }

    /// Removes the registration of `T`, whichever instance holds it.
    template <class T>
    static void RemoveService(T& /*service*/) {
        Registered<T>() = nullptr;
    }

private:
    template <class T>
    struct Registration {
        platform::Ref<T> service;
    };

    template <class T>
    static platform::Ref<T>& Registered() {
        return platform::Engine::Get<Registration<T>>().service;
    }

    static void LogAlreadyRegistered(const std::type_info& type);
    static void LogMissing(const std::type_info& type);
};

/// A member that fetches a service at first use and keeps it for as long as the service lives.
template <class T>
class CachedService {
public:
    /// Null when there is no such service.
    T* Get() const {
        if (!service) service = Velmora::GetService<T>();
        return service;
    }
    T* operator->() const {
        T* found = Get();
        assert(found != nullptr);
        return found;
    }

private:
    mutable platform::Ref<T> service;
};

}  // namespace VelmoraGames
