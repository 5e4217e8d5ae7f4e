#pragma once

#include "platform/ui/graphics.h"

/// Progress that fills in one second of ticking and drains as fast. The first tick that finds it full raises
/// `OnFillCompleted` and spends it, until it is armed again.
class IFiller {
public:
    virtual ~IFiller() = default;

    bool CanFill = false;
    platform::Event<> OnFillCompleted;

    virtual void Tick(float amount, bool isFilling) = 0;
    virtual void ResetFillAmount(bool canFill) = 0;
    virtual void InstantFill(bool canFill) = 0;
    virtual void Disable() = 0;
};

class IImageFiller : public IFiller {};
class ISpriteFiller : public IFiller {};

/// The rules of a filler, over a fill from 0 to 1 that each kind keeps and shows in its own way.
template <class Contract>
class FillController : public platform::Component, public Contract {
public:
    void Tick(float amount, bool isFilling) final {
        if (!this->CanFill) return;
        if (GetFill() >= 1) {
            this->CanFill = false;
            this->OnFillCompleted.Raise();
        }
        SetFill(platform::Clamp01(GetFill() + (isFilling ? amount : -amount)));
    }

    void ResetFillAmount(bool canFill) final {
        this->CanFill = canFill;
        SetFill(0);
    }

    void InstantFill(bool canFill) final {
        this->CanFill = canFill;
        SetFill(1);
    }

    void Disable() final { Object().SetActive(false); }

private:
    virtual float GetFill() const = 0;
    virtual void SetFill(float fill) = 0;
};

/// Shows progress as an image's fill amount. It starts empty and armed.
class ImageFillController final : public FillController<IImageFiller> {
public:
    platform::Image* fillImage = nullptr;

private:
    void AtFirstFrame() override { ResetFillAmount(true); }
    float GetFill() const override { return fillImage->FillAmount(); }
    void SetFill(float fill) override { fillImage->SetFillAmount(fill); }
};

/// Shows progress as its object's vertical scale. It starts spent.
class SpriteFillerController final : public FillController<ISpriteFiller> {
public:
    float fillAmount = 0;
    float maxAmount = 20;

private:
    float GetFill() const override { return fillAmount / maxAmount; }
    void SetFill(float fill) override {
        fillAmount = fill * maxAmount;
        const platform::Vec3 scale = Object().LocalScale();
        Object().SetLocalScale({scale.x, fillAmount, scale.z});
    }
};
