#pragma once

#include "host/gl/flat_batch.h"
#include "host/world/view.h"

namespace host {

/// Adds each trail in sight as a ribbon that faces `eye`, and that narrows and fades with age.
void DrawTrails(FlatBatch& batch, const View& camera, platform::Vec3 eye);

}  // namespace host
