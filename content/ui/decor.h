#pragma once

#include "content/ui/widgets.h"
#include "framework/ui/panel_effects.h"

/// The dressing that the framework's screens share.
namespace content::ui {

/// Darkens the whole screen and stops presses.
platform::Image& AddShade(platform::SceneObject& parent);
/// A shade that is a button.
VelmoraGames::DefaultButton& AddBackgroundButton(platform::SceneObject& parent);
/// A slowly turning sunburst.
void AddRays(platform::SceneObject& parent, const Box& box, platform::Color color);
/// A title on a banner, which is as high as `width` asks. The banner is the parent of the label that is returned.
platform::Text& AddRibbon(platform::SceneObject& parent, std::string title, platform::Vec2 at, float width,
                          platform::Color color);
/// Fills the screen with a blue sky.
platform::Image& AddSky(platform::SceneObject& parent);

/// The title picture is the same on every screen, so that one fades into another unnoticed.
inline const Box kLogoBox{{0, 300}, {600, 600}};
/// All of that picture but the logo: the sky, the rays and the game's name. It stops presses.
void AddTitleBackdrop(platform::SceneObject& parent);

/// Makes `object` a panel that is hidden until it appears, and that fades in and out.
template <class Panel>
Panel& AddFadingPanel(platform::SceneObject& object, const Box& box = Fill()) {
    Place(object, box);
    object.Add<platform::Canvas>().SetEnabled(false);
    object.Add<platform::OpacityGroup>();
    object.Add<VelmoraGames::FadePanelExtension>();
    return object.Add<Panel>();
}

/// A rectangle that springs open `delay` seconds after `panel` begins to appear.
platform::SceneObject& AddPoppingRect(VelmoraGames::BasePanel& panel, std::string name, const Box& box,
                                      float delay = 0);

}  // namespace content::ui
