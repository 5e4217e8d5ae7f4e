/*
 * Builds the two feedback panels, one for a text and one for an emoji, and hands out their
 * builders as named templates. Each builder works on the root object it is given: a shared helper
 * adds the fading panel and a centred content rectangle of fixed size, and the builder fills that
 * rectangle with its label or image.
 */
#include "content/sprites.h"
#include "content/ui/decor.h"
#include "content/ui/panel_templates.h"
#include "framework/ui/feedback.h"

using namespace platform;
using namespace VelmoraGames;

namespace content::ui {

namespace {

/// How long a pop-in can be read before it fades.
constexpr float kLingerTime = 0.6f;

template <class Feedback>
Feedback& AddFeedback(SceneObject& root, Vec2 size) {
    auto& feedback = AddFadingPanel<Feedback>(root, {});
    // Relies on AddFadingPanel having just put the extension on this same root.
    root.GetComponent<FadePanelExtension>()->disappearDelay = kLingerTime;
    feedback.content = Place(root.AddChild("Content"), {.size = size});
    return feedback;
}

TextFeedback& BuildTextFeedback(SceneObject& root) {
    auto& feedback = AddFeedback<TextFeedback>(root, {500, 120});
    feedback.textMesh = AddLabel(feedback.content->Object(), "", Fill(), 72);
    return feedback;
}

EmojiFeedback& BuildEmojiFeedback(SceneObject& root) {
    auto& feedback = AddFeedback<EmojiFeedback>(root, {160, 160});
    feedback.image = AddImage(feedback.content->Object(), "smiley", Fill());
    feedback.EmojiSprites = {{LoadSprite("smiley"), EmojiType::SmilingFace}};
    return feedback;
}

}  // namespace

std::vector<Template<BaseFeedback>> FeedbackTemplates() {
    return {{"Text Feedback", BuildTextFeedback}, {"Emoji Feedback", BuildEmojiFeedback}};
}

}  // namespace content::ui
