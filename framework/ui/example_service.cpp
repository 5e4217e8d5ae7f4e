/*
 * Drives the framework's services from public calls and one shortcut key. Each overlay call
 * replaces the kept overlay of its kind, fills in the new one and shows it last; the feedback
 * calls do the same with nothing kept, as a feedback hides itself. The order matters, since the
 * settings are read when the overlay or feedback appears. A call whose service or object cannot be
 * had does nothing more.
 */
#include "framework/ui/example_service.h"

#include "framework/core/currency.h"
#include "framework/core/game_service.h"
#include "framework/ui/feedback.h"
#include "framework/ui/panel_services.h"
#include "platform/ui/input.h"

using namespace platform;

namespace VelmoraGames {

namespace {

constexpr const char* kCaption = "Like this!";
constexpr float kHandScale = 1.25f;
constexpr float kHandTilt = 20;
constexpr float kFeedbackScale = 2;
constexpr int kShortcutKey = 'a';
constexpr int kShortcutAmount = 100;
constexpr float kCountUpTime = 1;
const Vec2 kCentre{0, 0};
const Vec2 kSenderPosition{540, 960};
// The 20 pieces start 0.03 apart, the last 19 × 0.03 = 0.57 after the first. The curve range has
// both signs, so paths can bend to either side.
const VelmoraFlowPieceSettings kCustomFlow{.FlowPieceSpawnCount = 20,
                                           .RandomInsideUnitCircle = 300,
                                           .FlowMoveDuration = 0.3f,
                                           .FlowFrequencyDuration = 0.03f,
                                           .SenderPos = {700, 700},
                                           .MinMaxCurve = {-800, 800}};

// Returns the feedback with scale and position set but not yet shown; the caller adds its own
// content and calls `Appear`. Null without the service or when nothing is created.
template <class T>
T* CreateFeedback() {
    const auto* feedbacks = Velmora::GetService<FeedbackService>();
    T* feedback = feedbacks != nullptr ? feedbacks->Create<T>() : nullptr;
    if (feedback == nullptr) return nullptr;
    feedback->Scale = kFeedbackScale;
    feedback->AppearPosition = kCentre;
    return feedback;
}

void Hide(BaseHandTutorial* overlay) {
    if (overlay != nullptr) overlay->Disappear();
}

VelmoraCurrency* Money() {
    auto* currencies = Velmora::GetService<CurrencyService>();
    return currencies != nullptr ? currencies->GetCurrency(0) : nullptr;
}

}  // namespace

template <class T>
T* ExampleService::ReplaceOverlay(Ref<T>& kept) {
    // One of each kind at a time, so that its hide always reaches what is shown.
    Hide(kept.Get());
    // The caller stores the result over `kept`, so a failed creation clears it and a later hide
    // finds nothing.
    const TutorialService* tutorials = tutorialService.Get();
    T* overlay = tutorials != nullptr ? tutorials->Create<T>() : nullptr;
    if (overlay == nullptr) return nullptr;
    overlay->Text = kCaption;
    overlay->Scale = kHandScale;
    return overlay;
}

void ExampleService::WinGame() {
    if (GameService* game = gameService.Get()) game->WinGame();
}

void ExampleService::FailGame() {
    if (GameService* game = gameService.Get()) game->FailGame();
}

void ExampleService::ShowSlideTutorial() {
    slideHandTutorial = ReplaceOverlay(slideHandTutorial);
    if (!slideHandTutorial) return;
    // The hand's travel is `To` less this position: from -200 to 200 it covers 400.
    slideHandTutorial->SetAppearPosition({-200, 0});
    slideHandTutorial->To = {200, 0};
    slideHandTutorial->Rotation = kHandTilt;
    slideHandTutorial->DelayBetweenLoops = 0.2f;
    // Restart fades the hand out at the far end and begins again at the near one, instead of
    // sliding back.
    slideHandTutorial->RepeatType = RepeatType::Restart;
    slideHandTutorial->Appear();
}

void ExampleService::ShowTapAndHoldHandTutorial() {
    tapAndHoldHandTutorial = ReplaceOverlay(tapAndHoldHandTutorial);
    if (!tapAndHoldHandTutorial) return;
    tapAndHoldHandTutorial->SetAppearPosition(kCentre);
    tapAndHoldHandTutorial->RepeatType = RepeatType::Restart;
    tapAndHoldHandTutorial->Appear();
}

void ExampleService::ShowTapTutorial() {
    tapHandTutorial = ReplaceOverlay(tapHandTutorial);
    if (!tapHandTutorial) return;
    // Later cycles move on from one corner to the next, wrapping from the fourth to the first.
    tapHandTutorial->AppearPositions = {{400, 400}, {400, -400}, {-400, -400}, {-400, 400}};
    tapHandTutorial->AppearInOrder = true;
    tapHandTutorial->RepeatType = RepeatType::Restart;
    tapHandTutorial->Rotation = kHandTilt;
    tapHandTutorial->Appear();
}

void ExampleService::ShowEightSlideTutorial() {
    eightSlideHandTutorial = ReplaceOverlay(eightSlideHandTutorial);
    if (!eightSlideHandTutorial) return;
    eightSlideHandTutorial->SetAppearPosition(kCentre);
    eightSlideHandTutorial->Rotation = kHandTilt;
    eightSlideHandTutorial->Appear();
}

void ExampleService::HideSlideTutorial() {
    Hide(slideHandTutorial);
}

void ExampleService::HideTapAndHoldHandTutorial() {
    Hide(tapAndHoldHandTutorial);
}

void ExampleService::HideTapTutorial() {
    Hide(tapHandTutorial);
}

void ExampleService::HideEightSlideTutorial() {
    Hide(eightSlideHandTutorial);
}

// The second argument picks the presentation: a position for the default flow from there, settings
// for a flow described in full, or a float for a plain count over that time.
void ExampleService::AddCurrencyWhileDefaultFlow(int amount) {
    if (VelmoraCurrency* money = Money()) money->AddCurrency(amount, kSenderPosition);
}

void ExampleService::AddCurrencyWhileCustomFlow(int amount) {
    if (VelmoraCurrency* money = Money()) money->AddCurrency(amount, kCustomFlow);
}

void ExampleService::AddCurrency(int amount) {
    if (VelmoraCurrency* money = Money()) money->AddCurrency(amount, kCountUpTime);
}

void ExampleService::ShowTextFeedBack() {
    auto* feedback = CreateFeedback<TextFeedback>();
    if (feedback == nullptr) return;
    feedback->Text = kCaption;
    feedback->TextColor = kGreen;
    feedback->Appear();
}

void ExampleService::ShowEmojiFeedBack() {
    auto* feedback = CreateFeedback<EmojiFeedback>();
    if (feedback == nullptr) return;
    feedback->SetEmoji(EmojiType::SmilingFace);
    feedback->Appear();
}

// Reacts to the press itself, so holding the key adds the amount once.
void ExampleService::EachFrame() {
    if (Input().WasKeyPressedThisFrame(kShortcutKey)) AddCurrencyWhileDefaultFlow(kShortcutAmount);
}

}  // namespace VelmoraGames
