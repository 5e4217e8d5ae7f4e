#pragma once

#include <vector>

#include "platform/scene/roster.h"

namespace platform {

class VirtualCamera;

/// A point of view. The host draws the world through the main camera, and then the UI of the cameras on its stack.
class Camera final : public Rostered<Camera> {
public:
    /// The camera on the last active object tagged "MainCamera", if any.
    static Camera* Main();

    /// Vertical, in degrees, for a 9:16 window; a narrower window keeps the same width in view.
    float fieldOfView = 45;
    float nearPlane = 1;
    float farPlane = 400;
    Color background = Rgb(0x7FD0F5);
    /// Whether this camera takes the place and lens of the live `VirtualCamera`.
    bool followsVirtualCameras = false;
    /// Game seconds of the glide from one live set-up to the next.
    float blendTime = 1.5f;
    std::vector<Ref<Camera>> overlayStack;

    Mat4 ViewMatrix() const;
    /// To OpenGL's clip space, for the screen's present size.
    Mat4 ProjectionMatrix() const;
    /// Pixels from the bottom left in x and y, and the depth in z. A point behind the camera has a negative depth
    /// and is mirrored through the screen's centre, as a projection makes it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// The camera phase of a frame: set-ups follow their targets, and cameras the live set-up.
    static void AdvanceAll();

private:
    /// A place and a lens.
    struct Shot {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 0;
    };

    void Follow(VirtualCamera& setUp);

    Ref<VirtualCamera> live;
    Shot blendStart;
    float blendTimeLeft = 0;
};

/// A camera set-up: a place and a lens. Of those that run, the one enabled last is live.
class VirtualCamera final : public Rostered<VirtualCamera> {
public:
    float fieldOfView = 45;
    /// While set, the set-up's object trails this one at `followOffset`.
    Ref<SceneObject> follow;
    Vec3 followOffset{0};
    /// Game seconds in which it closes most of the gap; a new target is taken up at once.
    float followLag = 0.2f;

private:
    friend class Camera;

    void WhenEnabled() override;
    void Trail();

    Ref<SceneObject> followed;
    Vec3 trailingPosition{0};
    Vec3 jolt{0};  ///< How far something else, such as a shake, has moved the trailing object in this frame.
};

/// The one light. Without one, the host uses these defaults.
class Sunlight final : public Rostered<Sunlight> {
public:
    Vec3 direction = glm::normalize(Vec3(-0.7f, -1, 0.22f));
    Color color = Rgb(0xFFF1D6);
    Color shade = Rgb(0xA9B4E0);  ///< What is left of a colour in shadow.
};

}  // namespace platform
