#pragma once

#include "framework/ui/buttons.h"
#include "framework/ui/panel_effects.h"
#include "framework/ui/panel_services.h"
#include "tests/support/engine_test.h"

/// A screen canvas that carries the panel service.
class UITest : public EngineTest {
protected:
    UITest() { screen.Add<VelmoraGames::PanelService>(); }

    /// Builds a child of the screen while it is inactive, then activates it.
    template <class Build>
    auto& OnScreen(Build build) {
        platform::SceneObject& object = screen.AddChild("Element");
        object.SetActive(false);
        auto& built = build(object);
        object.SetActive(true);
        return built;
    }

    /// A panel with a default fade.
    template <class Panel>
    static Panel& AddPanel(platform::SceneObject& object) {
        object.Add<VelmoraGames::FadePanelExtension>();
        return object.Add<Panel>();
    }

    /// A `T` on a new child with a rectangle.
    template <class T>
    static T& AddPart(platform::SceneObject& parent) {
        platform::SceneObject& part = parent.AddChild("Part");
        auto& rect = part.Add<platform::UIRect>();
        if constexpr (std::is_same_v<T, platform::UIRect>) {
            return rect;
        } else {
            return part.Add<T>();
        }
    }

    static void Press(VelmoraGames::BaseButton* button) { button->WhenPointerPressed({}); }

    platform::SceneObject& screen = Spawn([](platform::SceneObject& object) -> platform::SceneObject& {
        object.Add<platform::UIRect>();
        object.Add<platform::Canvas>();
        return object;
    });
};
