#pragma once

#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/upgrade_spots.h"

/// The pads on the floor that are stood on to buy things: a trigger, a fill, a picture and a price.
namespace content {

/// Makes a build spot of the object that `spot` is on.
void AddBuildPad(BuildableObjectBase& spot);
/// Makes an upgrade spot of the object that `spot` is on.
void AddUpgradePad(UpgradableObjectBase& spot);
/// Makes the buy spot of the object that `tank` is on.
void AddHelperPad(HelperPlatformBuyController& tank, const HelperBuySO& prices);

/// The ring round a pad, on its label, which the tutorial's pointer lights up so that the pad it means stands out from
/// those beside it.
class PadHighlight final : public platform::Component {
public:
    explicit PadHighlight(platform::SceneObject& ring) : ring(ring) {}

    void SetLit(bool isLit) { ring.SetActive(isLit); }

private:
    platform::SceneObject& ring;
};

/// From one side of a pad to the other.
inline constexpr float kPadSize = 2.6f;

}  // namespace content
