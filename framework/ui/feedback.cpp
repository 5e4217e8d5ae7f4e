/*
 * Scales content up from nothing, hides the panel when that tween ends and destroys the object
 * when the hide is done. Position, scale, text and picture are read once in `PreAppear`, so they
 * have to be set before the panel is shown.
 */
#include "framework/ui/feedback.h"

#include "platform/tween/tween.h"

using namespace platform;

namespace VelmoraGames {

namespace {
constexpr float kPopTime = 0.25f;
}  // namespace

void BaseFeedback::OnSpawn() {
    StopPop();
    SetDefaults();
}

void BaseFeedback::OnDespawn() {
    StopPop();
}

void BaseFeedback::SetDefaults() {
    if (auto* group = GetOpacityGroup()) group->alpha = 1;
    if (content) content->Object().SetLocalScale(0);
    Scale = 1;
    AppearPosition = Vec2(0);
}

void BaseFeedback::Initialize() {
    SetDefaults();
}

void BaseFeedback::WhenDestroyed() {
    BasePanel::WhenDestroyed();
    StopPop();
}

void BaseFeedback::PreAppear() {
    StopPop();
    GetUIRect()->SetAnchoredPosition(AppearPosition);
    if (!content) return;
    tween::Scale(content->Object(), Scale, kPopTime).SetEase(Ease::OutBack).OnComplete(this, [this] { Disappear(); });
}

void BaseFeedback::PostDisappear() {
    Object().Destroy();
}

// The pop's completion calls `Disappear`, so it has to be stopped before the object is reset,
// shown again or destroyed.
void BaseFeedback::StopPop() {
    if (content) tween::Stop(content->Object());
}

void TextFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    if (!textMesh) return;
    textMesh->text = Text;
    textMesh->color = TextColor;
}

void EmojiFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    emojiType = EmojiType::SmilingFace;
}

void EmojiFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    // Without a matching entry the picture is cleared rather than left over.
    const auto found = std::ranges::find(EmojiSprites, emojiType, &EmojiDetail::type);
    if (image) image->sprite = found != EmojiSprites.end() ? found->emojiSprite : nullptr;
}

}  // namespace VelmoraGames
