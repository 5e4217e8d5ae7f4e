#pragma once

#include "platform/scene/roster.h"

namespace platform {

class Camera;

/// The screen UI is laid out for this size, and scaled so that it always fits the window. Its world positions are in
/// these units, with the window's centre at half this size.
inline const Vec2 kReferenceResolution{1080, 1920};

/// Between pixels from the window's bottom left and world positions on the screen UI.
Vec2 ScreenToUI(Vec2 pixels);
Vec2 UIToScreen(Vec2 position);

float PixelsPerUIUnit();
/// At least `kReferenceResolution` each way.
Vec2 WindowSizeInUI();
/// The heights of the window's top and bottom edges on the screen UI, whose middle is the window's.
float WindowTopInUI();
float WindowBottomInUI();

enum class CanvasSpace {
    Screen,  ///< At the top of a tree it fills the window; within another canvas it is a part of that one.
    World,   ///< Lies in its object's xy plane, read from -z, wherever that object is parented.
};

/// A UI root; it needs a `UIRect` beside it. Disabling it hides everything below it and takes that out of input,
/// while the objects stay active. Children are drawn after their parents, in sibling order.
class Canvas final : public Rostered<Canvas> {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Screen) : space(space) {}

    CanvasSpace Space() const { return space; }
    /// Whether it is a screen canvas with no canvas above it.
    bool FillsWindow() const;

    /// Among top-level screen canvases, and among world canvases, a higher one is drawn in front.
    int sortingOrder = 0;
    /// A top-level screen canvas with a camera is drawn only while that camera is on the main camera's stack.
    Ref<Camera> renderCamera;
    /// A world canvas that turns to face the camera, whatever its object's rotation.
    bool facesCamera = false;
    /// A world canvas that nothing in the world can hide.
    bool drawsOnTop = false;

private:
    void WhenEnabled() override;

    CanvasSpace space;
};

/// Fades everything on and below its object, and switches its input.
class OpacityGroup final : public Component {
public:
    float alpha = 1;
    /// Off, the buttons below it are not interactable.
    bool interactable = true;
    /// Off, presses pass through.
    bool blocksRaycasts = true;
};

/// What the canvases and opacity groups on and above an object leave of it.
struct UIState {
    /// The default state for null.
    static UIState Of(const SceneObject* object);
    /// Takes in the canvas and the groups of one more object.
    void Include(const SceneObject& object);

    bool isShown = true;
    bool takesInput = true;
    bool isInteractable = true;
    float opacity = 1;
};

}  // namespace platform
