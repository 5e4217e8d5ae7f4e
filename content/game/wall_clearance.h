#pragma once

#include "platform/scene/component.h"

namespace content {

/// Shifts a giant's model out of the obstacles that it walks along. All characters share one navigation surface, which
/// keeps only a small one's width clear of them. It is for show: the character itself stays where its agent has it.
class WallClearance final : public platform::Component {
public:
    /// It sits on the model, and `halfWidth` is the model's.
    explicit WallClearance(float halfWidth) : halfWidth(halfWidth) {}

private:
    void EachFrame() override;
    /// The level step from `feet` to where the model has room.
    platform::Vec3 WayOut(platform::Vec3 feet) const;

    float halfWidth;
    platform::Vec3 shift{0};  ///< In the world.
};

}  // namespace content
