/*
 * Sets the contract between a panel and its show and hide effects, and supplies a fade and a
 * scale. A panel initializes an effect and then asks it to appear or disappear. The shared base
 * fixes how requests are timed and how one replaces another, and calls private hooks for the start
 * value and for the tween of each direction. Both directions run under the same identifier, so
 * they never play side by side.
 */
#pragma once

#include "framework/ui/panel.h"
#include "platform/tween/tween.h"

namespace VelmoraGames {

/// What a panel looks like while it appears and disappears. Only its panel calls it.
class IPanelExtension {
public:
    virtual ~IPanelExtension() = default;

    virtual IPanel* Panel() const = 0;
    virtual platform::OpacityGroup* GetOpacityGroup() const = 0;
    virtual platform::UIRect* GetUIRect() const = 0;
    /// The identifier of the effect's tweens.
    virtual const platform::Tracked& InstanceID() const = 0;

    virtual bool IsInitialized() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual float AppearDuration() const = 0;
    virtual float DisappearDuration() const = 0;
    virtual float AppearDelay() const = 0;
    virtual float DisappearDelay() const = 0;

    /// Without a panel, the effect belongs to the nearest one on its object or above it.
    virtual void Initialize(IPanel* iPanel) = 0;
    // An empty optional selects the effect's own delay or duration.
    virtual void Appear(OptionalSeconds delay, OptionalSeconds duration) = 0;
    virtual void Disappear(OptionalSeconds delay, OptionalSeconds duration) = 0;
};

/// An effect that plays one tween in each direction. It adds the rectangle and opacity group that its object lacks.
class BasePanelExtension : public platform::Component, public IPanelExtension {
public:
    float appearDelay = 0;
    float disappearDelay = 0;
    float appearDuration = 0.25f;
    float disappearDuration = 0.25f;
    platform::Ease appearEase = platform::Ease::Linear;
    platform::Ease disappearEase = platform::Ease::Linear;
    // Initialize picks the starting look by it; a change after that does not move the object.
    bool isVisibleAtStart = false;

    IPanel* Panel() const final { return panel; }
    platform::OpacityGroup* GetOpacityGroup() const final { return opacityGroup; }
    platform::UIRect* GetUIRect() const final { return rect; }
    // The component itself is the identifier, so a fade and a scale on one object do not stop each
    // other's tweens.
    const platform::Tracked& InstanceID() const final { return *this; }

    bool IsInitialized() const final { return isInitialized; }
    // Asks the tween handle, so there is no separate flag to keep in step with it.
    bool IsAppearing() const final { return appearing.IsActive(); }
    bool IsDisappearing() const final { return disappearing.IsActive(); }
    float AppearDuration() const final { return appearDuration; }
    float DisappearDuration() const final { return disappearDuration; }
    float AppearDelay() const final { return appearDelay; }
    float DisappearDelay() const final { return disappearDelay; }

    // These three are final: a subclass can't bypass the one-time guard or the stop of earlier
    // tweens, and varies the effect through the hooks below.
    void Initialize(IPanel* iPanel) final;
    void Appear(OptionalSeconds delay, OptionalSeconds duration) final;
    void Disappear(OptionalSeconds delay, OptionalSeconds duration) final;

private:
    // Called from Initialize, once the rectangle and opacity group are set but while IsInitialized
    // still answers false.
    virtual void SetStartValue() = 0;
    // The sequence already carries its delay, and the duration has had its default filled in.
    virtual void AppendAppear(const platform::Tween& sequence, float duration) = 0;
    virtual void AppendDisappear(const platform::Tween& sequence, float duration) = 0;

    platform::Tween ReplaceSequence(float delay);

    // Set last in Initialize; a repeated call then neither swaps the panel nor snaps the look back
    // to its start value.
    bool isInitialized = false;
    platform::Tween appearing;
    platform::Tween disappearing;
    platform::Ref<IPanel> panel;
    platform::Ref<platform::OpacityGroup> opacityGroup;
    platform::Ref<platform::UIRect> rect;
};

/// Fades its object's opacity group.
class FadePanelExtension final : public BasePanelExtension {
public:
    // With the default linear ease and 0.25 seconds, a fade from 0 to 1 passes 0.5 after 0.125
    // seconds.
    float appearFade = 1;
    float disappearFade = 0;

private:
    void SetStartValue() override;
    void AppendAppear(const platform::Tween& sequence, float duration) override;
    void AppendDisappear(const platform::Tween& sequence, float duration) override;
};

/// Scales its object.
class ScalePanelExtension final : public BasePanelExtension {
public:
    platform::Vec3 appearScale{1};
    platform::Vec3 disappearScale{0};

private:
    void SetStartValue() override;
    void AppendAppear(const platform::Tween& sequence, float duration) override;
    void AppendDisappear(const platform::Tween& sequence, float duration) override;
};

}  // namespace VelmoraGames
