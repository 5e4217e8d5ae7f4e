/*
 * Assembles the pieces that several screens have in common from rectangles, images, labels and
 * components, and hangs them below the object or panel it is given. Several functions return the
 * new component or object, so that the caller can go on adjusting it.
 */
#include "content/ui/decor.h"

#include <cmath>

#include "content/sprites.h"

using namespace platform;
using namespace VelmoraGames;

namespace content::ui {

namespace {

constexpr float kPopTime = 0.35f;

/// Turns its object clockwise on the screen.
class Spinner final : public Component {
private:
    static constexpr double kDegreesPerSecond = 10;

    // The angle comes from the clock instead of being added up, so it does not depend on the frame
    // rate. A full turn takes 36 seconds, and the remainder keeps the angle below 360.
    void EachFrame() override { Object().SetLocalRotation(Euler({0, 0, -std::fmod(Now() * kDegreesPerSecond, 360)})); }
};

}  // namespace

Image& AddShade(SceneObject& parent) {
    auto& shade = AddRect(parent, "Shade").Add<Image>();
    shade.color = Rgb(0x24136A, 0.82f);
    shade.takesInput = true;
    return shade;
}

DefaultButton& AddBackgroundButton(SceneObject& parent) {
    // A held button shrinks, so this one reaches beyond the window.
    return Place(AddShade(parent).Object(), Fill(Vec2(-400))).Object().Add<DefaultButton>();
}

void AddRays(SceneObject& parent, const Box& box, Color color) {
    AddImage(parent, "ui/rays", box, color).Object().Add<Spinner>();
}

Text& AddRibbon(SceneObject& parent, std::string title, Vec2 at, float width, Color color) {
    const Vec2 nativeSize = LoadSprite("ui/ribbon")->size;
    // One factor scales the banner, the label's box and its font size alike, so the title keeps
    // its fit: at half the native width the font size is 52.
    const float scale = width / nativeSize.x;
    SceneObject& ribbon = AddImage(parent, "ui/ribbon", {at, nativeSize * scale}, color).Object();
    return AddLabel(ribbon, std::move(title), {Vec2(0, 18) * scale, Vec2(610, 140) * scale}, 104 * scale);
}

Image& AddSky(SceneObject& parent) {
    auto& sky = AddRect(parent, "Sky").Add<Image>();
    sky.sprite = LoadSprite("ui/sky");
    return sky;
}

void AddTitleBackdrop(SceneObject& parent) {
    AddSky(parent).takesInput = true;
    AddRays(parent, {kLogoBox.at, {1700, 1700}}, {1, 1, 1, 0.4f});
    AddLabel(parent, "VELMORA", {{0, -130}, {980, 210}}, 170);
    AddRibbon(parent, "ARENA", {0, -315}, 680, palette::kOrange);
}

SceneObject& AddPoppingRect(BasePanel& panel, std::string name, const Box& box, float delay) {
    SceneObject& rect = AddRect(panel.Object(), std::move(name), box);
    auto& pop = rect.Add<ScalePanelExtension>();
    pop.appearDelay = delay;
    pop.appearDuration = kPopTime;
    pop.appearEase = Ease::OutBack;
    // The extension sits on the rectangle, not on the panel's own object, so it is entered in the
    // panel's list by hand.
    panel.extensions.emplace_back(pop);
    return rect;
}

}  // namespace content::ui
