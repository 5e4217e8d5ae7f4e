#pragma once

#include <concepts>
#include <vector>

#include "framework/core/base_service.h"
#include "framework/ui/panel.h"
#include "platform/log.h"
#include "platform/scene/template.h"

namespace VelmoraGames {

class BaseFeedback;
class BaseHandTutorial;
class BasePopup;

/// A service that sits on a UI root, under which it makes panels from templates.
template <class Service>
class CanvasService : public BaseService<Service> {
public:
    platform::Canvas* GetCanvas() const { return this->template GetComponent<platform::Canvas>(); }

protected:
    /// A new, hidden `T` in front of all else under `canvas`, or under this service. It is made from `source`, or from
    /// the first of `templates` that makes a `T`; null when there is none.
    template <class T, class Kind>
    T* CreateFrom(const std::vector<platform::Template<Kind>>& templates, platform::Canvas* canvas = nullptr,
                  platform::ObjectTemplate source = {}) const {
        for (const platform::ObjectTemplate& each : templates) {
            if (!source && each.SampleObject().GetComponent<T>() != nullptr) source = each;
        }
        if (!source) return nullptr;
        platform::Placement placement;
        placement.parent = canvas != nullptr ? &canvas->Object() : &this->Object();
        platform::SceneObject& instance = source.InstantiateObject(placement);
        instance.MoveToLastSibling();
        return instance.GetComponent<T>();
    }
};

/// The registry of every live panel. Where it is asked for a kind, it means the one registered last.
class PanelService final : public CanvasService<PanelService> {
public:
    std::vector<platform::Template<BasePanel>> PanelTemplates;

    void Add(IPanel& panel);
    void Remove(IPanel& panel);

    /// A copy of the registry, or of its panels of one kind, oldest first.
    template <class T = IPanel>
    std::vector<T*> Panels() const {
        std::vector<T*> found;
        for (IPanel* panel : panels) {
            if (T* match = dynamic_cast<T*>(panel)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* Get() const {
        const std::vector<T*> found = Panels<T>();
        return found.empty() ? nullptr : found.back();
    }

    template <class T>
    void Show(OptionalSeconds delay = {}, OptionalSeconds duration = {}) const {
        if (IPanel* panel = Get<T>()) panel->Appear(delay, duration);
    }

    template <class T>
    void Hide(OptionalSeconds delay = {}, OptionalSeconds duration = {}) const {
        if (IPanel* panel = Get<T>()) panel->Disappear(delay, duration);
    }

    template <class T>
    bool IsVisible() const {
        const IPanel* panel = Get<T>();
        return panel != nullptr && panel->IsVisible();
    }

    bool IsAnyVisible() const;

    /// The new panel is registered, but not shown.
    template <class T>
    T* Create(platform::Canvas* canvas = nullptr, const platform::ObjectTemplate& source = {}) const {
        return CreateFrom<T>(PanelTemplates, canvas, source);
    }

    template <class T>
    T* Create(const platform::ObjectTemplate& source) const {
        return Create<T>(nullptr, source);
    }

private:
    std::vector<platform::Ref<IPanel>> panels;
};

/// A service that looks after the registered panels of one `Kind`.
template <class Service, class Kind>
class PanelKindService : public CanvasService<Service> {
public:
    /// The one registered last.
    template <std::derived_from<Kind> T>
    T* Get() const {
        const std::vector<T*> found = Registered<T>();
        return found.empty() ? nullptr : found.back();
    }

    template <std::derived_from<Kind> T>
    void Hide(OptionalSeconds delay = {}, OptionalSeconds duration = {}) const {
        if (IPanel* panel = Get<T>()) panel->Disappear(delay, duration);
    }

protected:
    template <class T>
    static std::vector<T*> Registered() {
        const PanelService* registry = Velmora::GetService<PanelService>();
        return registry != nullptr ? registry->Panels<T>() : std::vector<T*>{};
    }
};

/// Treats the menus as one set, in which showing one hides the others.
class MenuService final : public PanelKindService<MenuService, IMenu> {
public:
    std::vector<IMenu*> Menus() const { return Registered<IMenu>(); }

    template <std::derived_from<IMenu> T>
    void Show(OptionalSeconds delay = {}, OptionalSeconds duration = {}, bool hideAll = true) const {
        if (hideAll) HideAll();
        if (IPanel* menu = Get<T>()) menu->Appear(delay, duration);
    }

    /// Unless forced, only the visible ones: a menu that is still appearing stays.
    void HideAll(bool forceHide = false) const;
};

/// Makes a new popup each time one is shown.
class PopupService final : public PanelKindService<PopupService, IPopup> {
public:
    std::vector<platform::Template<BasePopup>> popupTemplates;

    std::vector<IPopup*> Popups() const { return Registered<IPopup>(); }

    template <std::derived_from<IPopup> T>
    T* Create(platform::Canvas* canvas = nullptr, const platform::ObjectTemplate& source = {}) const {
        T* popup = CreateFrom<T>(popupTemplates, canvas, source);
        if (popup == nullptr) {
            platform::LogError(
                "The popup's template can not be found on the popupTemplates list. "
                "Please add the template to that list on PopupService.");
        }
        return popup;
    }

    template <std::derived_from<IPopup> T>
    void Show(OptionalSeconds delay = {}, OptionalSeconds duration = {}) const {
        if (IPanel* popup = Create<T>()) popup->Appear(delay, duration);
    }

    template <std::derived_from<IPopup> T>
    bool IsVisible() const {
        const IPanel* popup = Get<T>();
        return popup != nullptr && popup->IsVisible();
    }

    bool IsAnyVisible() const;
    void HideAll(OptionalSeconds delay = {}, OptionalSeconds duration = {}) const;
};

/// Makes feedback pop-ins, for the caller to set up and show.
class FeedbackService final : public CanvasService<FeedbackService> {
public:
    std::vector<platform::Template<BaseFeedback>> feedbackTemplates;

    template <std::derived_from<IFeedback> T>
    T* Create() const {
        T* feedback = CreateFrom<T>(feedbackTemplates);
        if (feedback == nullptr) platform::LogError("The feedback template is missing.");
        return feedback;
    }
};

/// Makes hand tutorials and header texts, for the caller to set up and show.
class TutorialService final : public CanvasService<TutorialService> {
public:
    std::vector<platform::Template<BaseHandTutorial>> handTutorialTemplates;

    template <std::derived_from<IHandTutorial> T>
    T* Create() const {
        T* tutorial = CreateFrom<T>(handTutorialTemplates);
        if (tutorial == nullptr) platform::LogError("The tutorial template is missing.");
        return tutorial;
    }
};

}  // namespace VelmoraGames
