/*
 * Keeps a label in step with a stored amount, reached at once, by a timed count or by steps as
 * flying pieces land. While shown, the panel listens to its currency's two events: the plain one
 * sets or counts, the other starts a routine that bursts pieces out, waits for them to settle and
 * sends them to the icon. Both animations pass fractions to `SetCurrencyTextWhileLerp`, which
 * starts from `lastTextValue` and reads the stored amount anew, so neither uses the value that its
 * event carried.
 */
#include "framework/ui/currency_panel.h"

#include <cmath>

#include "framework/core/extensions.h"
#include "platform/random.h"
#include "platform/scene/object_pool.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr float kPiecePopTime = 0.01f;
constexpr float kPieceShrinkTime = 0.1f;
constexpr float kCountPunch = 0.05f;
constexpr int kCountPunchVibrato = 5;
constexpr float kCountPunchElasticity = 0.5f;

/// Rounds halves to the even neighbour. Single precision cannot hold every amount, so the result is kept between the
/// two ends and the last step is exact.
int StepToward(int start, int end, float fraction) {
    // A float holds every whole number only up to 16,777,216, so an end of 16,777,217 could not be
    // reached by the arithmetic below.
    if (fraction >= 1) return end;
    const float from = static_cast<float>(start);
    const double value = std::nearbyint(from + (static_cast<float>(end) - from) * Clamp01(fraction));
    // The clamp runs in double before the cast: with both ends at 2,147,483,647 the float sum is
    // 2,147,483,648, which a 32-bit int cannot hold.
    return static_cast<int>(std::clamp<double>(value, std::min(start, end), std::max(start, end)));
}

}  // namespace

UIRect& VelmoraFlowPiece::GetUIRect() const {
    return VelmoraExtensions::GetOrAddComponent<UIRect>(Object());
}

void VelmoraFlowPiece::Init(Vec2 spawnPos) {
    GetUIRect().SetAnchoredPosition(spawnPos);
}

void VelmoraFlowPiece::Move(Vec3 targetPos, float duration, float delay, Ease ease, bool isDestroy) {
    Play(tween::Move(Object(), targetPos, duration).SetEase(ease), delay, isDestroy, {});
}

void VelmoraFlowPiece::CurveMove(Vec3 targetPos, float duration, float delay, float randomCurve, Ease ease,
                                 bool isDestroy, std::function<void()> isComplete) {
    auto points = VelmoraExtensions::GetQuadraticBezierPoints(Position(), targetPos, randomCurve);
    Play(tween::Path(Object(), std::move(points), duration).SetEase(ease), delay, isDestroy, std::move(isComplete));
}

// Runs wait, pop, motion and shrink as one sequence held by the rect, so stopping that one target
// cuts off the sequence before it and the newest call wins.
void VelmoraFlowPiece::Play(const Tween& motion, float delay, bool isDestroy, std::function<void()> isComplete) {
    tween::Stop(GetUIRect());
    const Tween sequence = tween::Sequence(GetUIRect())
                               .AppendInterval(delay)
                               .Append(tween::Scale(Object(), 1, kPiecePopTime).SetEase(Ease::OutBack))
                               .Append(motion);
    // Only a piece that returns reports its end: without `isDestroy` it stays where it landed and
    // `isComplete` is not called.
    if (!isDestroy) return;
    sequence.Append(tween::Scale(Object(), 0, kPieceShrinkTime).SetEase(Ease::InBack))
        .OnComplete(this, [this, isComplete = std::move(isComplete)] {
            Pool().Return(Object());
            if (isComplete) isComplete();
        });
}

void CurrencyPanelHandler::SetCurrencyText(int value) {
    lastTextValue = value;
    if (currencyText) currencyText->text = VelmoraExtensions::LargeIntToString(value);
}

void CurrencyPanelHandler::SetCurrencyTextWhileTween(int, float duration, std::function<void()> isComplete) {
    // The punch has to start from full size; otherwise one cut off midway would pass its stretch
    // on to the next.
    Object().SetLocalScale(1);
    // Named by the label, so that stopping the label's tweens ends the count with its punch. Its target stays the
    // counter, whose steps it calls, so that it ends with the counter.
    const Tracked& label = currencyText ? static_cast<const Tracked&>(*currencyText) : *this;
    tween::Stop(label);
    // The tween runs a fraction from 0 to 1, not an amount, so a change of the stored amount
    // during the count is picked up, and the step at 1 lands on it exactly.
    const auto step = [this](float fraction) { SetCurrencyTextWhileLerp(fraction); };
    const Tween countUp =
        tween::Sequence(*this)
            .SetId(label)
            .Append(tween::Value(
                *this, [] { return 0.0f; }, 1, duration, step))
            .Join(tween::PunchScale(Object(), Vec3(kCountPunch), duration, kCountPunchVibrato, kCountPunchElasticity)
                      .SetEase(Ease::InOutSine));
    if (isComplete) countUp.OnComplete(this, std::move(isComplete));
}

void CurrencyPanelHandler::SetCurrencyTextWhileLerp(float lerpValue) {
    if (velmoraCurrency) SetCurrencyText(StepToward(lastTextValue, velmoraCurrency->GetCurrency(), lerpValue));
}

void CurrencyPanelHandler::OnCurrencyUpdate(int currencyValue, float duration, std::function<void()> isComplete) {
    if (duration > 0) return SetCurrencyTextWhileTween(currencyValue, duration, std::move(isComplete));
    SetCurrencyText(currencyValue);
    if (isComplete) isComplete();
}

void CurrencyPanelHandler::OnCurrencyUpdateVelmoraFlow(int, VelmoraFlowPieceSettings settings,
                                                       std::function<void()> isComplete) {
    const Vec2 target = currencyIcon ? currencyIcon->Position() : Position();
    StartRoutine(SpawnVelmoraFlow(settings, target, std::move(isComplete)));
}

// Takes its arguments by value because the routine outlives the call that started it; references
// could dangle after the first wait.
Routine CurrencyPanelHandler::SpawnVelmoraFlow(VelmoraFlowPieceSettings settings, Vec2 targetPos,
                                               std::function<void()> isComplete) {
    const std::vector<Ref<VelmoraFlowPiece>> pieces = Burst(settings);
    // Covers the whole burst: with 20 pieces, a move of 0.3 and a gap of 0.03 this waits 0.9,
    // while the last piece settles at 0.57 + 0.01 + 0.3 = 0.88.
    co_await Seconds(settings.FlowMoveDuration + settings.FlowFrequencyDuration * static_cast<float>(pieces.size()));
    Fly(pieces, settings, targetPos, std::move(isComplete));
}

void CurrencyPanelHandler::Initialize() {
    auto* currencies = Velmora::GetService<CurrencyService>();
    if (currencies != nullptr && currencyScriptable != nullptr) {
        velmoraCurrency = currencies->GetCurrency(*currencyScriptable);
    }
    rootRect = Object().Root();
}

void CurrencyPanelHandler::PreAppear() {
    // A currency is found only when `currencyScriptable` is set, so this test also covers its use
    // below.
    if (!velmoraCurrency) return;
    if (currencyIcon && currencyScriptable->Icon != nullptr) currencyIcon->sprite = currencyScriptable->Icon;
    velmoraCurrency->OnCurrencyUpdateVelmoraFlow.AddOnce(this, &CurrencyPanelHandler::OnCurrencyUpdateVelmoraFlow);
    velmoraCurrency->OnCurrencyUpdate.AddOnce(this, &CurrencyPanelHandler::OnCurrencyUpdate);
    SetCurrencyText(velmoraCurrency->GetCurrency());
}

void CurrencyPanelHandler::PostDisappear() {
    // Shown again by one of its own listeners, it has to go on listening.
    if (!IsAppearing()) StopListening();
}

void CurrencyPanelHandler::WhenDisabled() {
    StopListening();
}

void CurrencyPanelHandler::StopListening() {
    if (!velmoraCurrency) return;
    velmoraCurrency->OnCurrencyUpdateVelmoraFlow.Remove(this, &CurrencyPanelHandler::OnCurrencyUpdateVelmoraFlow);
    velmoraCurrency->OnCurrencyUpdate.Remove(this, &CurrencyPanelHandler::OnCurrencyUpdate);
}

std::vector<Ref<VelmoraFlowPiece>> CurrencyPanelHandler::Burst(const VelmoraFlowPieceSettings& settings) {
    std::vector<Ref<VelmoraFlowPiece>> pieces;
    if (currencyScriptable == nullptr || !currencyScriptable->VelmoraFlowPieceTemplate) return pieces;
    for (int i = 0; i < settings.FlowPieceSpawnCount; ++i) {
        VelmoraFlowPiece& piece = Pool().Take(currencyScriptable->VelmoraFlowPieceTemplate,
                                              {.position = Vec3(settings.SenderPos, 0), .parent = rootRect});
        // Hidden until its own delay has passed and `Play` pops it to full size.
        piece.Object().SetLocalScale(0);
        const Vec2 offset = LookRandom().InsideUnitCircle() * static_cast<float>(settings.RandomInsideUnitCircle);
        // `isDestroy` stays false, so the piece rests at its scattered spot for `Fly` to pick up.
        piece.Move(Vec3(settings.SenderPos + offset, 0), settings.FlowMoveDuration,
                   settings.FlowFrequencyDuration * static_cast<float>(i));
        pieces.emplace_back(piece);
    }
    return pieces;
}

// Each piece carries its own copy of the completion, so the arrival count sits behind a shared
// pointer; a plain counter would be copied too and would never pass 1.
void CurrencyPanelHandler::Fly(const std::vector<Ref<VelmoraFlowPiece>>& pieces,
                               const VelmoraFlowPieceSettings& settings, Vec2 targetPos,
                               std::function<void()> isComplete) {
    // The pieces may outlive the counter.
    const auto arrive = [counter = Ref<CurrencyPanelHandler>(this), arrived = std::make_shared<std::size_t>(0),
                         count = pieces.size(), isComplete = std::move(isComplete)] {
        if (!counter) return;
        // Each step starts from the text already shown. Four pieces from 0 to 100 give 25, then 62
        // (62.5 to even), 90 (90.5 to even) and 100, as the last fraction is 1.
        counter->SetCurrencyTextWhileLerp(static_cast<float>(++*arrived) / static_cast<float>(count));
        if (*arrived == count && isComplete) isComplete();
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        const float lift = LookRandom().Range(settings.MinMaxCurve.x, settings.MinMaxCurve.y);
        pieces[i]->CurveMove(Vec3(targetPos, 0), settings.FlowMoveDuration,
                             settings.FlowFrequencyDuration * static_cast<float>(i), lift, Ease::OutSine, true, arrive);
    }
}

}  // namespace VelmoraGames
