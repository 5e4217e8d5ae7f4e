#pragma once

#include <functional>

#include "framework/core/currency.h"
#include "framework/ui/panel.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"

namespace VelmoraGames {

/// One pooled piece of a currency that flies into the counter. Its targets are world positions on the UI.
class VelmoraFlowPiece final : public platform::Component {
public:
    platform::UIRect& GetUIRect() const;
    void Init(platform::Vec2 spawnPos);

    /// Pops up after `delay` and moves in a straight line. With `isDestroy` it then shrinks and returns to the pool.
    void Move(platform::Vec3 targetPos, float duration = 0.25f, float delay = 0,
              platform::Ease ease = platform::Ease::OutBack, bool isDestroy = false);
    /// The same along a curve whose middle is lifted by `randomCurve`. `isComplete` is called once it has returned.
    void CurveMove(platform::Vec3 targetPos, float duration = 0.5f, float delay = 0, float randomCurve = 0,
                   platform::Ease ease = platform::Ease::OutSine, bool isDestroy = false,
                   std::function<void()> isComplete = {});

private:
    void Play(const platform::Tween& motion, float delay, bool isDestroy, std::function<void()> isComplete);
};

/// Shows one currency's amount, and animates its changes from the start of an appear to the end of a disappear.
class CurrencyPanelHandler final : public BasePanel {
public:
    const CurrencyScriptable* currencyScriptable = nullptr;
    platform::Ref<platform::Text> currencyText;
    /// Also where the pieces fly to.
    platform::Ref<platform::Image> currencyIcon;

    void SetCurrencyText(int value);
    /// Counts toward the stored amount, replacing a count that still runs and dropping its completion.
    void SetCurrencyTextWhileTween(int currencyValue, float duration, std::function<void()> isComplete);
    /// Moves the text that fraction of the way from what it shows to the stored amount.
    void SetCurrencyTextWhileLerp(float lerpValue);

    void OnCurrencyUpdate(int currencyValue, float duration, std::function<void()> isComplete = {});
    void OnCurrencyUpdateVelmoraFlow(int currencyValue, VelmoraFlowPieceSettings settings,
                                     std::function<void()> isComplete = {});
    /// Bursts the pieces out from the sender, then flies them to `targetPos`, stepping the text at each arrival.
    platform::Routine SpawnVelmoraFlow(VelmoraFlowPieceSettings settings, platform::Vec2 targetPos,
                                       std::function<void()> isComplete);

private:
    void Initialize() override;
    void PreAppear() override;
    void PostDisappear() override;
    void WhenDisabled() override;

    void StopListening();
    std::vector<platform::Ref<VelmoraFlowPiece>> Burst(const VelmoraFlowPieceSettings& settings);
    void Fly(const std::vector<platform::Ref<VelmoraFlowPiece>>& pieces, const VelmoraFlowPieceSettings& settings,
             platform::Vec2 targetPos, std::function<void()> isComplete);

    platform::Ref<VelmoraCurrency> velmoraCurrency;
    platform::Ref<platform::SceneObject> rootRect;
    int lastTextValue = 0;
};

}  // namespace VelmoraGames
