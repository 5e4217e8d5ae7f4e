#include <algorithm>

#include "content/hud/parts.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/level_canvas_handler.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/hud/tutorial_steps.h"
#include "game/hud/unlock_indicator.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

const Vec2 kCaptionSize{800, 132};

/// Over the yard, where it hides nothing that a step asks for, and clear of the status rows.
Box CaptionBox() {
    if (!IsCaptionOnTop()) return {{0, 150}, kCaptionSize, anchor::kBottom};
    return {{0, kThirdRowY - (CurrentBoss() != nullptr ? 132 : 32)}, kCaptionSize, anchor::kTop};
}

std::string Caption(const std::string& task, const std::string& how) {
    return "<color=#FFD23C>" + task + "</color>\n" + how;
}

/// Says what the running step asks for, and after the last one how to throw unaided.
class TutorialCaption final : public Component {
public:
    std::vector<std::string> captions;  ///< One for each step, and the parting one.
    SceneObject* plate = nullptr;
    Text* label = nullptr;
    /// The level's banners, which fly over the rooms for a while after the start; each goes when its object does.
    std::vector<Ref<VelmoraGames::HeaderTextTutorial>> banners;

private:
    static constexpr float kPopTime = 0.3f;
    static constexpr float kPoppingScale = 0.7f;
    static constexpr float kPartingTime = 8;

    int ExecutionOrder() const override { return kLateOrder; }

    void EachFrame() override {
        const auto& manager = *GetComponent<TutorialManager>();
        if (manager.CurrentTutorial == nullptr) return;
        Place(*plate, CaptionBox());
        if (manager.tutorialIndex < std::ssize(manager.tutorials)) return Show(Advice(manager));
        Show(captions.back());
        tween::Scale(*plate, 0, kPopTime).SetDelay(kPartingTime);
        SetEnabled(false);
    }

    /// The step's own caption, unless something keeps the player from doing as it says.
    std::string Advice(const TutorialManager& manager) const {
        // Only until the finger lifts: a block that is thrown stays in the hands while the player turns to the door.
        const auto& hands = *CurrentPlayer()->GetComponent<PlayerThrowController>();
        if (!manager.IsThrowTutorial() && hands.HasCurrentThrowable() && !hands.IsLettingGo()) {
            return Caption("Your hands are full", "Lift your finger to let go");
        }
        // Only the build step puts the pointer away, while its spot is too dear.
        if (!CurrentLevel()->UnlockIndicatorUI->IsRunning())
            return Caption("Save up for a defence", "Coins come in over time");
        return captions[manager.tutorialIndex];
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

/// The caption's plate while any of it shows.
const SceneObject* ShownCaption() {
    const TutorialManager* manager = TutorialManager::Instance();
    const auto* caption = manager != nullptr ? manager->GetComponent<TutorialCaption>() : nullptr;
    if (caption == nullptr || !caption->plate->IsActive() || caption->plate->LocalScale().x <= 0) return nullptr;
    return caption->plate;
}

/// How far down from the top of the window the lowest banner that shows reaches, on the screen UI; 0 with none.
float BannerReachFromTop() {
    const TutorialManager* manager = TutorialManager::Instance();
    const auto* caption = manager != nullptr ? manager->GetComponent<TutorialCaption>() : nullptr;
    if (caption == nullptr) return 0;
    const float top = WindowTopInUI();
    float reach = 0;
    for (const auto& banner : caption->banners) {
        if (!banner || !banner->Object().IsActive() || !banner->textArea) continue;
        const UIRect& ribbon = *banner->textArea->GetComponent<UIRect>();
        for (const Vec2& corner : {Vec2(0), Vec2(1)}) {
            reach = std::max(reach, top - ribbon.Object().WorldPose().Apply(Vec3(ribbon.PointAt(corner), 0)).y);
        }
    }
    return reach;
}

}  // namespace

float DisplayReachFromTop() {
    float reach = -kThirdRowY + kRowHalfHeight;
    if (ShownCaption() != nullptr && IsCaptionOnTop()) {
        const Box box = CaptionBox();
        reach = std::max(reach, -box.at.y + box.size.y / 2);
    }
    return std::max(reach, BannerReachFromTop());
}

float DisplayReachFromBottom() {
    if (ShownCaption() == nullptr || IsCaptionOnTop()) return 0;
    const Box box = CaptionBox();
    return box.at.y + box.size.y / 2;
}

bool IsCaptionOnTop() {
    const Player* player = CurrentPlayer();
    return player == nullptr || !player->HasEnteredRoom() || !player->CharactersRoom->IsReverse;
}

void AddTutorial(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Tutorial");
    auto& manager = root.Add<TutorialManager>();
    auto& caption = root.Add<TutorialCaption>();
    caption.plate = &AddPill(root, {.size = kCaptionSize}, palette::kInk, 44).Object();
    caption.label = &AddLabel(*caption.plate, "", Fill({30, 10}), 46);
    caption.plate->SetActive(false);
    if (const auto* level = canvas.GetComponentInParent<SceneLevelHandler>()) {
        level->GetComponentInChildren<VelmoraGames::LevelCanvasHandler>(Inactive::Include)
            ->OnHeaderTextShown.Add(&caption, [&caption](VelmoraGames::HeaderTextTutorial& banner) {
                caption.banners.emplace_back(banner);
            });
    }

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
}

}  // namespace content::hud
