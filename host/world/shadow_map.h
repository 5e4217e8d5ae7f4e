#pragma once

#include "host/gl/objects.h"
#include "host/world/view.h"

namespace host {

/// The depth of the world as the sun sees it, over the ground that a camera has in view.
class ShadowMap {
public:
    /// The side that suits a picture of that size.
    static int SideFor(platform::Vec2 screenSize);

    explicit ShadowMap(int side);

    int Side() const { return side; }

    /// The sun's view of what `camera` sees. It moves by whole texels and grows in steps, so edges do not shimmer.
    View Cover(const View& camera, platform::Vec3 sunDirection) const;

    void BindForDrawing() const;
    void BindForReading() const;

private:
    int side;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
};

}  // namespace host
