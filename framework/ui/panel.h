#pragma once

#include <optional>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace VelmoraGames {

class BasePanelExtension;
class IPanelExtension;

/// A delay or a duration in game seconds; without one, every child panel and effect uses its own.
using OptionalSeconds = std::optional<float>;

/// A screen element that shows and hides itself through an appear and a disappear sequence.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual bool IsInitialized() const = 0;
    /// From the end of an appear sequence to the end of the next disappear sequence.
    virtual bool IsVisible() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;

    virtual platform::Canvas* GetCanvas() const = 0;
    virtual platform::OpacityGroup* GetOpacityGroup() const = 0;
    virtual platform::UIRect* GetUIRect() const = 0;
    /// The child panels and the effects that the sequences drive and wait for.
    virtual std::vector<IPanel*> Panels() const = 0;
    virtual std::vector<IPanelExtension*> Extensions() const = 0;

    /// Refused while that sequence runs or the object is inactive. It takes over from a sequence of the other
    /// direction.
    virtual void Appear(OptionalSeconds delay, OptionalSeconds duration) = 0;
    virtual void Disappear(OptionalSeconds delay, OptionalSeconds duration) = 0;
    void Appear(OptionalSeconds duration = {}) { Appear({}, duration); }
    void Disappear(OptionalSeconds duration = {}) { Disappear({}, duration); }

    virtual void SetActive(bool isActive = true) = 0;
    virtual void SetInteractable(bool isInteractable = true) = 0;

    platform::Event<> OnPreAppear;
    platform::Event<> OnPostAppear;
    platform::Event<> OnPreDisappear;
    platform::Event<> OnPostDisappear;
};

// The kinds of panel that have a service of their own.
class IMenu : public virtual IPanel {};
class IPopup : public virtual IPanel {};
class IFeedback : public virtual IPanel {};
class IHandTutorial : public virtual IPanel {};

/// Runs a panel's sequences and keeps it in the panel service. It adds the rectangle, canvas and opacity group that its
/// object lacks.
class BasePanel : public platform::Component, public virtual IPanel {
public:
    std::vector<platform::Ref<BasePanel>> panels;
    /// Effects on other objects; those on the panel's own are found.
    std::vector<platform::Ref<BasePanelExtension>> extensions;
    bool centerOnCamera = false;

    bool IsInitialized() const final { return isInitialized; }
    bool IsVisible() const final { return isVisible; }
    bool IsAppearing() const final { return appearSequence.IsRunning(); }
    bool IsDisappearing() const final { return disappearSequence.IsRunning(); }

    platform::Canvas* GetCanvas() const final { return canvas; }
    platform::OpacityGroup* GetOpacityGroup() const final { return opacityGroup; }
    platform::UIRect* GetUIRect() const final { return rect; }
    std::vector<IPanel*> Panels() const final;
    std::vector<IPanelExtension*> Extensions() const final;

    using IPanel::Appear;
    using IPanel::Disappear;
    void Appear(OptionalSeconds delay, OptionalSeconds duration) final;
    void Disappear(OptionalSeconds delay, OptionalSeconds duration) final;
    void AppearDelayed(float delay) { Appear(delay, {}); }
    void DisappearDelayed(float delay) { Disappear(delay, {}); }

    void SetActive(bool isActive = true) final;
    void SetInteractable(bool isInteractable = true) final;
    void SetBlocksRaycasts(bool blocksRaycasts = true);
    void SetCanvasState(bool isEnabled = true);

protected:
    BasePanel() = default;

    void WhenCreated() override;
    void WhenDestroyed() override;

    virtual void Initialize() {}
    virtual void PreAppear() {}
    virtual void PostAppear() {}
    virtual void PreDisappear() {}
    virtual void PostDisappear() {}
    /// Work of the panel's own that its sequence waits for.
    virtual platform::Routine CRAppearProgress();
    virtual platform::Routine CRDisappearProgress();

private:
    void InternalInitialize();
    void StopSequences();
    /// What follows the start of children and effects.
    platform::Routine CRAppear();
    platform::Routine CRDisappear();

    bool isInitialized = false;
    bool isVisible = false;
    platform::RoutineHandle appearSequence;
    platform::RoutineHandle disappearSequence;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::OpacityGroup> opacityGroup;
    platform::Ref<platform::UIRect> rect;
    std::vector<platform::Ref<BasePanelExtension>> ownExtensions;
};

/// A panel that hides itself ten seconds after each time it has become visible.
class HiddenPanel final : public BasePanel {
private:
    void PostAppear() override;
    platform::Routine DisappearLater();
};

}  // namespace VelmoraGames
