#pragma once

#include "host/offscreen.h"
#include "host/ui/typeface.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/model.h"

namespace tools {

/// Photographs one model at a time on a floor of unit squares, in the current engine.
class Studio {
public:
    Studio(int pictureSize, platform::Color accent);

    /// Two pictures: from the front, and from as high as the game's camera.
    void ShootViews(const platform::Model& model);
    /// That many pictures, evenly through the clip. Throws when the model has no such clip.
    void ShootClip(const platform::Model& model, const std::string& clipName, int count);

    const std::vector<host::Bitmap>& Pictures() const { return pictures; }

private:
    /// Takes the place of the last subject.
    platform::SceneObject& Present(const platform::Model& model, float yaw);
    /// Looks down at that angle, from where all the points are in view.
    void Frame(const std::vector<platform::Vec3>& points, float pitch);
    void Shoot(const std::string& caption);

    platform::Color accent;
    host::Offscreen offscreen;
    host::Typeface typeface;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::SceneObject> subject;
    std::vector<host::Bitmap> pictures;
};

}  // namespace tools
