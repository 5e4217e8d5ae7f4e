/*
 * Shows a hand that acts out a gesture, with a caption beside it. Appearing places the overlay and
 * fades it in, and the end of that fade starts `PlayHandAnimation`; the press gestures then start
 * each further cycle themselves, the slide loops one tween and the eight slide is left to an
 * animator. Tweened cycles are held by `handContainer`, so stopping that target ends them.
 * Disappearing stops the cycle, fades out and destroys the object. `HeaderTextTutorial` replaces
 * both ends with a scaling of its own and moves no hand.
 */
#include "framework/ui/hand_tutorials.h"

#include "framework/core/extensions.h"
#include "platform/log.h"
#include "platform/ui/ui_tweens.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr float kFadeTime = 0.15f;
constexpr float kPressTime = 0.25f;
constexpr float kPressedScale = 0.8f;
constexpr float kSlideEndPause = 0.2f;
constexpr float kCaptionPunch = 0.1f;
constexpr float kCaptionPunchTime = 0.1f;
const Shake kHoldWobble{.strength = {0, 0, 30}, .vibrato = 4, .randomness = 90};

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

}  // namespace

// Advances before it returns, so each call uses up a position: with four of them, index 3 goes to
// (3 + 1) % 4 = 0. An empty list leaves the index as it is.
int BaseHandTutorial::CurrentPositionIndex() {
    if (!AppearPositions.empty()) currentPositionIndex = (currentPositionIndex + 1) % std::ssize(AppearPositions);
    return currentPositionIndex;
}

Vec2 BaseHandTutorial::GetAppearPosition() {
    return AppearInOrder && !AppearPositions.empty() ? AppearPositions[CurrentPositionIndex()] : RandomPosition();
}

void BaseHandTutorial::SetText(const std::string& targetText, bool withAnimation) {
    Text = targetText;
    if (textMesh) textMesh->text = Text;
    if (!textArea) return;
    SceneObject& area = textArea->Object();
    area.SetActive(!IsBlank(Text));
    if (withAnimation) tween::PunchScale(area, area.LocalScale() * kCaptionPunch, kCaptionPunchTime);
    if (auto* rect = area.GetComponent<UIRect>()) rect->SetAnchoredPosition(TextOffset);
}

void BaseHandTutorial::SetDefaults() {
    RepeatType = RepeatType::PingPong;
    Duration = 1;
    Scale = 1;
    Rotation = 0;
    DelayBetweenLoops = 0.15f;
    Text.clear();
    Ease = Ease::InOutSine;
    TextOffset = {0, -100};
    SetAppearPosition(Vec2(0));
    AppearInOrder = true;
    UpdateImage();
}

void BaseHandTutorial::UpdateImage() {
    if (!handImage || handImage->sprite == nullptr) return;
    // The native size has to come first, because the pivot is the sprite's point divided by that
    // size: (32, 96) on 128 by 128 gives (0.25, 0.75).
    handImage->SetNativeSize();
    if (auto* rect = handImage->GetComponent<UIRect>()) rect->SetPivot(handImage->sprite->pivot / rect->Size());
}

void BaseHandTutorial::Initialize() {
    SetDefaults();
}

void BaseHandTutorial::WhenDestroyed() {
    BasePanel::WhenDestroyed();
    // The container may live outside the overlay, and its cycle must not outlast it.
    if (handContainer) tween::Stop(*handContainer);
}

void BaseHandTutorial::PreAppear() {
    Object().SetLocalScale(1);
    if (handContainer) handContainer->Object().SetLocalScale(Scale);
    if (handImage) handImage->Object().SetRotation(Euler({0, 0, Rotation}));
    GetUIRect()->SetAnchoredPosition(GetAppearPosition());
    // A fade-out still running would otherwise go on to destroy the overlay that is being shown.
    tween::Stop(*GetOpacityGroup());
    // Passes `true` because the hand already stands at its first position and must not travel
    // there.
    tween::Fade(*GetOpacityGroup(), 1, kFadeTime).OnComplete(this, [this] { PlayHandAnimation(true); });
    ShowCaption();
}

void BaseHandTutorial::PreDisappear() {
    if (handContainer) tween::Stop(*handContainer);
    // A fade-in that ended now would start a new hand cycle.
    tween::Stop(*GetOpacityGroup());
    tween::Fade(*GetOpacityGroup(), 0, kFadeTime).OnComplete(this, [this] {
        SetDefaults();
        UpdateImage();
        Object().Destroy();
    });
}

bool BaseHandTutorial::ResetHand() {
    if (!handContainer) return false;
    tween::Stop(*handContainer);
    handContainer->Object().SetLocalScale(Scale);
    return true;
}

// Needs the container, so call it only after `ResetHand` has returned true.
Tween BaseHandTutorial::NewCycle() const {
    return tween::Sequence(*handContainer);
}

void BaseHandTutorial::PlayPressCycle(bool isFirst, Vec2 position, std::initializer_list<Tween> press) {
    const bool fades = RepeatType == RepeatType::Restart;
    const Tween cycle = NewCycle();
    // With Restart the hand travels unseen, since the cycle before ended with a fade to 0.
    if (!isFirst) cycle.Append(tween::AnchorMove(*GetUIRect(), position, Duration));
    if (fades) cycle.Append(tween::Fade(*GetOpacityGroup(), 1, kFadeTime));
    for (const Tween& step : press) cycle.Append(step);
    if (fades) cycle.Append(tween::Fade(*GetOpacityGroup(), 0, kFadeTime));
    // Starts over by a call rather than a loop, so that each cycle can go to a new position. With
    // the tap defaults and Restart a later cycle lasts 0.3 + 0.15 + 0.3 + 0.3 + 0.15 + 0.3 = 1.5.
    cycle.AppendInterval(DelayBetweenLoops).OnComplete(this, [this] { PlayHandAnimation(false); });
}

Vec2 BaseHandTutorial::RandomPosition() const {
    return AppearPositions.empty() ? Vec2(0) : VelmoraExtensions::GetRandom(AppearPositions);
}

void BaseHandTutorial::ShowCaption() {
    if (!textArea) return;
    if (IsBlank(Text)) {
        textArea->Object().SetActive(false);
    } else {
        SetText(Text);
    }
}

void TapHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    Duration = 0.3f;
    DelayBetweenLoops = 0.3f;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst) {
    if (!ResetHand()) return;
    // PingPong adds no fades to the cycle, so the hand has to be opaque beforehand.
    if (RepeatType == RepeatType::PingPong) GetOpacityGroup()->alpha = 1;
    SceneObject& container = handContainer->Object();
    PlayPressCycle(isFirst, GetAppearPosition(),
                   {tween::Scale(container, kPressedScale * Scale, Duration).SetEase(Ease),
                    tween::Scale(container, Scale, Duration).SetEase(Ease)});
}

void TapAndHoldHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    Duration = 0.5f;
    DelayBetweenLoops = 0.5f;
    TextOffset = {0, -140};
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst) {
    if (!handImage || !ResetHand()) return;
    SceneObject& hand = handImage->Object();
    // These tweens belong to the image and its object, which `ResetHand` does not stop.
    tween::Stop(*handImage);
    tween::Stop(hand);
    PlayPressCycle(isFirst, RandomPosition(),
                   {tween::Scale(hand, kPressedScale * Scale, kPressTime),
                    tween::ShakeRotation(hand, Duration, kHoldWobble), tween::Scale(hand, Scale, kPressTime)});
}

void SlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    Duration = 0.5f;
    DelayBetweenLoops = 0;
    To = {200, 0};
    HasTapAnimation = true;
}

void SlideHandTutorial::PlayHandAnimation(bool) {
    if (!handImage || !ResetHand()) return;
    // Makes `To` relative to the overlay: from (-200, 0) to (200, 0) the container moves to (400,
    // 0).
    const Tween slide = tween::AnchorMove(*handContainer, To - GetUIRect()->AnchoredPosition(), Duration).SetEase(Ease);
    if (RepeatType == RepeatType::PingPong) {
        PlayBackAndForth(slide);
    } else {
        PlayOneWay(slide);
    }
}

void SlideHandTutorial::PlayBackAndForth(const Tween& slide) {
    SceneObject& container = handContainer->Object();
    handImage->color.a = 1;
    const Tween cycle = NewCycle();
    if (HasTapAnimation) cycle.Append(tween::Scale(container, kPressedScale * Scale, kPressTime).SetEase(Ease));
    cycle.Append(slide);
    if (HasTapAnimation) cycle.Append(tween::Scale(container, Scale, kPressTime).SetEase(Ease));
    // Yoyo plays every second pass backwards, release and press included, which brings the hand
    // back without a slide of its own.
    cycle.AppendInterval(DelayBetweenLoops).SetLoops(kLoopForever, LoopType::Yoyo);
}

void SlideHandTutorial::PlayOneWay(const Tween& slide) {
    SceneObject& container = handContainer->Object();
    // No step releases the press, so each pass opens with a zero-time return to full size.
    const Tween cycle =
        NewCycle().Append(tween::Scale(container, Scale, 0)).Append(tween::Fade(*handImage, 1, kFadeTime));
    // The fades here touch the image alone, so the caption is brought in and taken away by its
    // scale.
    if (textArea) cycle.Join(tween::Scale(textArea->Object(), 1, kFadeTime).SetEase(Ease));
    if (HasTapAnimation) cycle.Append(tween::Scale(container, kPressedScale * Scale, kPressTime));
    cycle.Append(slide).Append(tween::Fade(*handImage, 0, kFadeTime).SetDelay(kSlideEndPause));
    if (textArea) cycle.Join(tween::Scale(textArea->Object(), 0, 0));
    cycle.AppendInterval(DelayBetweenLoops).SetLoops(kLoopForever, LoopType::Restart);
}

void EightSlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    Duration = 1.5f;
    DelayBetweenLoops = 0.5f;
}

void EightSlideHandTutorial::PlayHandAnimation(bool) {
    if (!handImage || !ResetHand()) return;
    handImage->color.a = 1;
    GetUIRect()->SetAnchoredPosition(GetAppearPosition());
    Animator* animator = Anim();
    // Duration 1.5 gives a speed of about 0.67; zero or less keeps the former speed and avoids
    // dividing by zero.
    if (animator != nullptr && Duration > 0) animator->speed = 1 / Duration;
}

Animator* EightSlideHandTutorial::Anim() {
    if (!anim) anim = GetComponentInChildren<Animator>();
    return anim;
}

// Leaves out the base defaults, so the hand's image and the loop settings stay untouched.
void HeaderTextTutorial::SetDefaults() {
    Duration = 0.15f;
    Scale = 1;
    Rotation = 0;
    Text.clear();
    Ease = Ease::OutBack;
    TextOffset = Vec2(0);
    SetAppearPosition(Vec2(0));
}

void HeaderTextTutorial::SetAnchor(UIRect* anchor) {
    if (anchor == nullptr) return;
    anchorRT = anchor;
    SetAppearPosition(anchor->Object().LocalPosition());
}

void HeaderTextTutorial::Reposition() {
    if (!anchorRT) return;
    SetAnchor(anchorRT);
    GetUIRect()->SetAnchoredPosition(GetAppearPosition());
}

void HeaderTextTutorial::PreAppear() {
    if (textArea) textArea->Object().SetRotation(Euler({0, 0, Rotation}));
    GetUIRect()->SetAnchoredPosition(GetAppearPosition());
    tween::Stop(Object());
    Object().SetLocalScale(0);
    tween::Scale(Object(), Scale, Duration).SetEase(Ease);
    // A blank caption is only logged; the panel still opens, with its text area hidden.
    if (textArea && IsBlank(Text)) LogInfo("Text is null!");
    ShowCaption();
}

void HeaderTextTutorial::PreDisappear() {
    tween::Stop(Object());
    tween::Scale(Object(), 0, Duration).SetEase(Ease::InBack).OnComplete(this, [this] {
        SetDefaults();
        Object().Destroy();
    });
}

}  // namespace VelmoraGames
