#include "content/hud/parts.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/hud/tutorial_steps.h"
#include "game/hud/unlock_indicator.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

/// After the pointer and the steps, whose results these components dress.
constexpr int kLateOrder = 1;

/// Keeps the marker's picture on the target and at the size that the pointer asks for. A target may be a world canvas,
/// whose tiny scale and whose corner the marker would otherwise take.
class MarkerPicture final : public Component {
private:
    static constexpr float kWorldUnitsPerUIUnit = 0.01f;

    int ExecutionOrder() const override { return kLateOrder; }
    void WhenEnabled() override { EachFrame(); }
    void EachFrame() override {
        const Pose& target = Object().Parent()->Parent()->WorldPose();
        if (target.scale.x * target.scale.y * target.scale.z == 0) return;
        Object().SetLocalScale(kWorldUnitsPerUIUnit / target.scale);
        Object().SetPosition(target.position);
    }
};

/// Scales the pointer's border with the window, and keeps the arrow at the edge below the status rows.
class EdgeArrowLayout final : public Component {
private:
    static constexpr float kBorder = 100;
    static constexpr float kClearOfTop = 580;

    int ExecutionOrder() const override { return kLateOrder; }
    void EachFrame() override {
        auto& pointer = *GetComponent<UnlockIndicator>();
        pointer.border = kBorder * PixelsPerUIUnit();
        SceneObject& arrow = pointer.unvisibleIndicator->Object();
        const float highest = (kReferenceResolution.y + WindowSizeInUI().y) / 2 - kClearOfTop;
        arrow.SetPosition({arrow.Position().x, std::min(arrow.Position().y, highest), 0});
    }
};

std::string Caption(const std::string& task, const std::string& how) {
    return "<color=#FFD23C>" + task + "</color>\n" + how;
}

/// Says what the running step asks for, and after the last one how to throw unaided.
class TutorialCaption final : public Component {
public:
    std::vector<std::string> captions;  ///< One for each step, and the parting one.
    SceneObject* plate = nullptr;
    Text* label = nullptr;

private:
    static constexpr float kPopTime = 0.3f;
    static constexpr float kPoppingScale = 0.7f;
    static constexpr float kPartingTime = 8;

    int ExecutionOrder() const override { return kLateOrder; }

    void EachFrame() override {
        const auto& manager = *GetComponent<TutorialManager>();
        if (manager.CurrentTutorial == nullptr) return;
        if (manager.tutorialIndex == std::ssize(manager.tutorials)) {
            Show(captions.back());
            tween::Scale(*plate, 0, kPopTime).SetDelay(kPartingTime);
            SetEnabled(false);
        } else if (manager.IsThrowTutorial() || !CurrentPlayer()->CharacterThrowController->HasCurrentThrowable()) {
            Show(captions[manager.tutorialIndex]);
        } else if (manager.tutorialIndex > 0) {
            // With a block picked up on the way, the player can neither take the marked one nor build.
            Show(Caption("Your hands are full", "Lift your finger to let go"));
        }
    }

    void Show(const std::string& caption) {
        if (label->text == caption) return;
        label->text = caption;
        plate->SetActive(true);
        plate->SetLocalScale(kPoppingScale);
        tween::Stop(*plate);
        tween::Scale(*plate, 1, kPopTime).SetEase(Ease::OutBack);
    }
};

/// Moves its object up and down for ever.
class Bobbing final : public Component {
private:
    static constexpr float kHeight = 36;
    static constexpr float kHalfPeriod = 0.4f;

    void WhenCreated() override {
        tween::LocalMoveY(Object(), Object().LocalPosition().y + kHeight, kHalfPeriod)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    }
};

UIRect& AddMarker(SceneObject& pointer) {
    // Without a size, the root is unmoved by whatever pivot it is given.
    SceneObject& marker = AddRect(pointer, "Marker", {});
    SceneObject& picture = AddWorldCanvas(marker, "Picture", Vec3(0), Vec2(0));
    picture.GetComponent<Canvas>()->drawsOnTop = true;
    picture.Add<MarkerPicture>();
    AddImage(picture, "hud/arrow", {{0, 140}, {150, 150}}).Object().Add<Bobbing>();
    return *marker.GetComponent<UIRect>();
}

void AddPointer(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Pointer");
    auto& pointer = root.Add<UnlockIndicator>();
    root.Add<EdgeArrowLayout>();
    pointer.visibleIndicator = AddMarker(root);

    SceneObject& edge = AddRect(root, "Edge Marker", {});
    SceneObject& turning = AddRect(edge, "Edge Arrow", {});
    AddImage(turning, "hud/arrow", {{0, -18}, {140, 140}}).Object().Add<Bobbing>();
    pointer.unvisibleIndicator = edge.GetComponent<UIRect>();
    pointer.unvisibleRotatableIndicator = turning.GetComponent<UIRect>();
}

}  // namespace

void AddTutorial(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Tutorial");
    auto& manager = root.Add<TutorialManager>();
    auto& caption = root.Add<TutorialCaption>();
    caption.plate = &AddPill(root, {{0, 300}, {860, 160}, anchor::kBottom}, palette::kShade, 48).Object();
    caption.label = &AddLabel(*caption.plate, "", Fill({30, 14}), 50);
    caption.plate->SetActive(false);

    const auto addStep = [&](TutorialBase& step, const std::string& task, const std::string& how) {
        manager.tutorials.push_back(&step);
        caption.captions.push_back(Caption(task, how));
    };
    addStep(root.Add<ChooseRoomTutorial>(), "Follow the arrow to a room", "Drag anywhere to move");
    addStep(root.Add<GetThrowableTutorial>(), "Grab a block", "Walk up to the marked one");
    addStep(root.Add<ThrowTutorial>(), "Barricade your door", "Carry the block over to it");
    addStep(root.Add<GetThrowableTutorial>(), "Grab another block", "Walk up to the marked one");
    addStep(root.Add<ThrowTutorial>(), "Back to the door", "Blocks keep the monsters out");
    addStep(root.Add<BuildTutorial>(), "Build a defence", "Stand on the marked spot");
    caption.captions.push_back(Caption("Now close the door with blocks!", "Lift your finger near it to throw"));

    AddPointer(canvas);
}

}  // namespace content::hud
