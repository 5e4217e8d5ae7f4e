/*
 * Hands out the record store that the engine holds.
 */
#include "platform/scene/records.h"

#include "platform/engine.h"

namespace platform {

RecordStore& Records() {
    return Engine::Get<RecordStore>();
}

}  // namespace platform
