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
/// A title on a banner, which is as high as `width` asks.
void AddRibbon(platform::SceneObject& parent, std::string title, platform::Vec2 at, float width, platform::Color color);
/// The game's name, about that point.
void AddGameTitle(platform::SceneObject& parent, platform::Vec2 at);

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
