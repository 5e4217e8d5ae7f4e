#include "platform/ui/graphics.h"

#include "platform/ui/ui_rect.h"

namespace platform {

void Image::SetNativeSize() {
    UIRect* rect = GetComponent<UIRect>();
    if (rect != nullptr && sprite != nullptr) rect->SetAnchors(rect->AnchorMin()).SetSizeDelta(sprite->size);
}

}  // namespace platform
