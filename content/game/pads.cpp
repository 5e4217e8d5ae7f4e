#include "content/game/pads.h"

#include "content/game/parts.h"
#include "content/ui/widgets.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"

using namespace platform;

namespace content {

namespace {

/// Smaller than the pad by a body's reach, so that it touches a player or opponent whose middle is on the pad: the
/// pad's corners are rounded as much as a body is.
constexpr float kTriggerWidth = kPadSize - 2 * kContestantRadius;
constexpr float kTriggerHeight = 2;
/// One whose body still touches the pad is on it, even when the crowd has pushed its middle off.
constexpr float kHoldReach = kPadSize / 2 + kContestantRadius;
/// A new building's pad sells nothing to its builder until its price has been seen.
constexpr float kNewPadSleep = 1.6f;

constexpr int kPadOrder = 1;
constexpr int kLabelOrder = 2;
/// How far the highlight's ring reaches beyond the pad, in the floor canvas's units.
constexpr float kRingReach = 20;
/// How high above its pad, in metres, the sign that says why the pad sells nothing floats, and its size in its
/// canvas's units.
constexpr float kSignHeight = 3.2f;
const Vec2 kSignSize{360, 150};

struct Pad {
    SceneObject& label;
    Image& picture;
    Text& price;
    SceneObject& sign;
    Text& wording;
};

/// Says why the pad sells nothing to the player who stands on it.
class PadSign final : public Component {
public:
    PadSign(const StandToFillArea& area, const Pad& pad) : area(area), sign(pad.sign), wording(pad.wording) {}

private:
    using enum StandToFillArea::Refusal;

    static const char* Wording(StandToFillArea::Refusal refusal) {
        switch (refusal) {
            case None: return "";
            case StepOffAndOn: return "Step off and on again";
            case CannotPay: return "Not enough coins";
            case HandsFull: return "Hands full";
            case Wait: return "Wait";
        }
        return "";
    }

    void EachFrame() override {
        const Player* player = CurrentPlayer();
        const bool isStanding = player != nullptr && player->Health->IsAlive();
        const StandToFillArea::Refusal refusal = isStanding ? area.RefusalTo(*player) : None;
        wording.text = Wording(refusal);
        sign.SetActive(refusal != None);
    }

    const StandToFillArea& area;
    SceneObject& sign;
    Text& wording;
};

Pad AddPad(SceneObject& spot, Color color) {
    AddTrigger(spot, kUp * (kTriggerHeight / 2), {kTriggerWidth, kTriggerHeight, kTriggerWidth}, layers::kContestant);

    // The whole pad comes and goes with its label, so that no blank one lies about. The label has the world's scale,
    // as the tutorial's marker is parented under it.
    SceneObject& label = spot.AddChild("Label");
    SceneObject& base = AddFloorCanvas(label, Vec3(0), Vec2(kPadSize), kPadOrder);
    ui::AddImage(base, "ui/pad", ui::Fill(), color);
    Image& fill = ui::AddImage(base, "ui/pad_fill", ui::Fill(), ui::palette::kGreen);
    fill.fill = ImageFill::Radial;
    fill.SetFillAmount(0);
    base.Add<ImageFillController>().fillImage = &fill;
    SceneObject& ring = ui::AddImage(base, "ui/pad_ring", ui::Fill(Vec2(-kRingReach)), ui::palette::kGold).Object();
    ring.SetActive(false);
    label.Add<PadHighlight>(ring);

    SceneObject& canvas = AddFloorCanvas(label, Vec3(0), Vec2(kPadSize), kLabelOrder);
    Image& picture = ui::AddImage(canvas, "buildings/helper", {.at = {0, 42}, .size = {160, 160}});
    ui::AddImage(canvas, "icons/coin", {.at = {-72, -72}, .size = {66, 66}});
    Text& price = ui::AddLabel(canvas, "", {.at = {36, -72}, .size = {150, 100}}, 88);
    // Above the head of one who stands on the pad, where its body does not hide it.
    SceneObject& sign = ui::AddWorldCanvas(label, "Sign", kUp * kSignHeight, kSignSize);
    // Seen from above, its lower line lies over the pads and buildings beyond, which would hide it.
    sign.GetComponent<Canvas>()->drawsOnTop = true;
    ui::AddPill(sign, ui::Fill(), ui::palette::kInk, kSignSize.y / 4);
    Text& wording = ui::AddLabel(sign, "", ui::Fill(Vec2(16, 8)), 64);
    sign.SetActive(false);
    return {label, picture, price, sign, wording};
}

void Explain(const Pad& pad, const StandToFillArea& area) {
    pad.label.Add<PadSign>(area, pad);
}

}  // namespace

void AddBuildPad(BuildableObjectBase& spot) {
    const Pad pad = AddPad(spot.Object(), kWhite);
    spot.Canvas = &pad.label;
    auto& area = spot.Object().Add<BuildableArea>();
    area.buildableImage = &pad.picture;
    area.buildCostText = &pad.price;
    area.holdReach = kHoldReach;
    Explain(pad, area);
}

void AddUpgradePad(UpgradableObjectBase& spot) {
    const Pad pad = AddPad(spot.Object(), ui::palette::kGold);
    spot.canvas = &pad.label;
    auto& area = spot.Object().Add<UpgradableArea>();
    area.upgradableImage = &pad.picture;
    area.upgradeCostText = &pad.price;
    area.sleepAtStart = kNewPadSleep;
    area.holdReach = kHoldReach;
    Explain(pad, area);
}

void AddHelperPad(HelperPlatformBuyController& tank, const HelperBuySO& prices) {
    const Pad pad = AddPad(tank.Object(), ui::palette::kBlue);
    auto& area = tank.Object().Add<HelperPlatformBuyArea>();
    area.canvas = &pad.label;
    area.costText = &pad.price;
    area.helperBuySo = &prices;
    area.sleepAtStart = kNewPadSleep;
    area.holdReach = kHoldReach;
    Explain(pad, area);
}

}  // namespace content
