#include "content/game/pads.h"

#include "content/game/parts.h"
#include "content/ui/widgets.h"
#include "framework/core/delay_method.h"

using namespace platform;

namespace content {

namespace {

/// Smaller than the pad, as a character's own width counts too.
const Vec3 kTriggerSize{1.4f, 2, 1.4f};

constexpr int kPadOrder = 1;
constexpr int kLabelOrder = 2;
/// How far the highlight's ring reaches beyond the pad, in the floor canvas's units.
constexpr float kRingReach = 20;

struct Pad {
    Collider& trigger;
    SceneObject& label;
    Image& picture;
    Text& price;
};

/// Keeps a new building's pad from selling to its builder before the price has been seen.
class LateTrigger final : public Component {
public:
    explicit LateTrigger(Collider& trigger) : trigger(trigger) { trigger.SetEnabled(false); }

private:
    static constexpr float kDelay = 1.6f;

    void AtFirstFrame() override {
        DelayMethod::DelayConstTime(
            *this, [this] { trigger.SetEnabled(true); }, kDelay);
    }

    Collider& trigger;
};

Pad AddPad(SceneObject& spot, Color color) {
    Collider& trigger = AddTrigger(spot, kUp, kTriggerSize, layers::kContestant);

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
    return {trigger, label, picture, price};
}

}  // namespace

void AddBuildPad(BuildableObjectBase& spot) {
    const Pad pad = AddPad(spot.Object(), kWhite);
    spot.Canvas = &pad.label;
    auto& area = spot.Object().Add<BuildableArea>();
    area.buildableImage = &pad.picture;
    area.buildCostText = &pad.price;
}

void AddUpgradePad(UpgradableObjectBase& spot) {
    const Pad pad = AddPad(spot.Object(), ui::palette::kGold);
    spot.canvas = &pad.label;
    auto& area = spot.Object().Add<UpgradableArea>();
    area.upgradableImage = &pad.picture;
    area.upgradeCostText = &pad.price;
    spot.Object().Add<LateTrigger>(pad.trigger);
}

void AddHelperPad(HelperPlatformBuyController& tank, const HelperBuySO& prices) {
    const Pad pad = AddPad(tank.Object(), ui::palette::kBlue);
    auto& area = tank.Object().Add<HelperPlatformBuyArea>();
    area.canvas = &pad.label;
    area.costText = &pad.price;
    area.helperBuySo = &prices;
    tank.Object().Add<LateTrigger>(pad.trigger);
}

}  // namespace content
