/*
 * Builds a level's own canvas under the level's root: a badge at the top with the level's label,
 * an empty rectangle that marks the place of the header text, and a panel for the level's steps.
 * The panel is given templates for its dots and lines instead of finished ones, and a small
 * component shows it later, not during building.
 */
#include "content/ui/decor.h"
#include "content/ui/screens.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/level_canvas_handler.h"
#include "framework/ui/level_indicators.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

using namespace ui;

namespace {

/// Shows the panel on its object at its first frame, by when the level's handler has registered.
class PanelOpener final : public Component {
private:
    void AtFirstFrame() override { GetComponent<BasePanel>()->Appear(); }
};

StepItemImage& BuildStepDot(SceneObject& root) {
    Place(root, {.size = {48, 48}});
    AddImage(root, "ui/circle", Fill(), palette::kInk);
    auto& dot = root.Add<StepItemImage>();
    dot.InCompleteColor = palette::kSlate;
    dot.CurrentColor = palette::kGold;
    dot.CompleteColor = palette::kGreen;
    // Stretches to 6 units short of the dark circle on each side, so a 48-unit dot gets a 36-unit
    // coloured face within a dark rim. Just this inner image is handed over for recolouring.
    dot.colorImage = AddImage(root, "ui/circle", Fill(Vec2(6)), dot.InCompleteColor);
    return dot;
}

StepLineImage& BuildStepLine(SceneObject& root) {
    Place(root, {.size = {40, 12}});
    root.Add<Image>().color = palette::kInk;
    return root.Add<StepLineImage>();
}

void AddStepPanel(SceneObject& canvas) {
    SceneObject& object = canvas.AddChild("Step Panel");
    auto& steps = AddFadingPanel<StepPanel>(object, {{0, -170}, {600, 48}, anchor::kTop});
    steps.stepItemImageTemplate = {"Step", BuildStepDot};
    steps.stepLineImageTemplate = {"Step Line", BuildStepLine};
    // Neighbours overlap by 2 units, so no gap shows between a dot and a line.
    object.Add<RowLayout>().spacing = -2;
    object.Add<PanelOpener>();
}

}  // namespace

LevelCanvasHandler& AddLevelCanvas(SceneObject& levelRoot) {
    SceneObject& canvas = AddScreenCanvas(levelRoot, "Level Canvas", Order::Level);
    SceneObject& badge = AddPlate(canvas, {{0, -82}, {340, 104}, anchor::kTop}, palette::kPurple).Object();
    badge.Add<LevelIndicatorHandler>().levelText = AddLabel(badge, "", Fill({26, 12}, {0, 4}), 54);
    AddRect(canvas, "Header Position", {{0, -420}, {}, anchor::kTop}).Add<HeaderTextTutorialPosition>();
    AddStepPanel(canvas);
    return canvas.Add<LevelCanvasHandler>();
}

}  // namespace content
