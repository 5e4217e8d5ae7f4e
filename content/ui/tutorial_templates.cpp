#include "content/models.h"
#include "content/ui/decor.h"
#include "content/ui/panel_templates.h"
#include "framework/core/delay_method.h"
#include "framework/ui/hand_tutorials.h"
#include "platform/animation/animator.h"

using namespace platform;
using namespace VelmoraGames;

namespace content::ui {

namespace {

/// As long as an overlay takes to leave.
constexpr float kLeaveTime = 0.15f;
/// The banner has left by the time that the level shows its countdown and its first hint.
constexpr float kHeaderReadingTime = 2.2f;

template <class Overlay>
Overlay& AddOverlay(SceneObject& root) {
    Place(root, {});
    root.Add<Canvas>().SetEnabled(false);
    // An overlay leaves by a tween of its own, which its sequence does not wait for. This effect changes nothing, and
    // keeps the canvas on meanwhile.
    auto& hold = AddRect(root, "Hold", {}).Add<FadePanelExtension>();
    hold.disappearDuration = kLeaveTime;
    auto& overlay = root.Add<Overlay>();
    overlay.extensions.emplace_back(hold);
    return overlay;
}

template <class Overlay>
Overlay& BuildHandOverlay(SceneObject& root) {
    auto& overlay = AddOverlay<Overlay>(root);
    root.Add<OpacityGroup>().alpha = 0;
    overlay.handContainer = Place(root.AddChild("Container"), {});
    SceneObject& container = overlay.handContainer->Object();
    overlay.handImage = AddImage(AddRect(container, "Hand", {}), "hand", {});

    // The overlay places the caption from the fingertip; its pivot hangs it clear of the hand.
    overlay.textArea = AddPill(container, {.size = {260, 72}}, palette::kInk);
    overlay.textArea->template GetComponent<UIRect>()->SetPivot({0.5f, 2.3f});
    overlay.textMesh = AddLabel(overlay.textArea->Object(), "", Fill({20, 8}), 40);
    return overlay;
}

EightSlideHandTutorial& BuildFigureEight(SceneObject& root) {
    auto& overlay = BuildHandOverlay<EightSlideHandTutorial>(root);
    overlay.handContainer->Object().Add<Animator>(*LoadModel("ui/figure_eight").graph).speed = 0;
    overlay.textArea->GetComponent<UIRect>()->SetPivot({0.5f, 3.1f});
    return overlay;
}

HeaderTextTutorial& BuildHeaderText(SceneObject& root) {
    auto& header = AddOverlay<HeaderTextTutorial>(root);
    header.textMesh = AddRibbon(root, "", Vec2(0), 1000, palette::kOrange);
    header.textArea = header.textMesh->Object().Parent()->GetComponent<Image>();
    // A match never completes through its level handler, which is what would hide the banner.
    header.OnPostAppear.Add(&header, [&header] {
        DelayMethod::DelayConstTime(
            header, [&header] { header.Disappear(); }, kHeaderReadingTime);
    });
    return header;
}

}  // namespace

std::vector<Template<BaseHandTutorial>> TutorialTemplates() {
    return {{"Tap Tutorial", BuildHandOverlay<TapHandTutorial>},
            {"Tap And Hold Tutorial", BuildHandOverlay<TapAndHoldHandTutorial>},
            {"Slide Tutorial", BuildHandOverlay<SlideHandTutorial>},
            {"Figure Eight Tutorial", BuildFigureEight},
            {"Header Text", BuildHeaderText}};
}

}  // namespace content::ui
