#include "tools/playtest/sight.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/graphics/camera.h"

using namespace platform;

namespace playtest {

namespace {

constexpr std::string_view kArrowSprite = "hud/arrow";
/// The arrow's tip, as a fraction of its picture from the bottom left; it points down at rest.
const Vec2 kTipInPicture{0.5f, 0.02f};

Vec2 ToPixels(const UIDrawItem& item, Vec2 fraction) {
    return Vec2(item.transform * Vec4(item.size * fraction, 0, 1));
}

bool IsSeen(const UIDrawItem& item) {
    return item.opacity > 0 && item.size.x > 0 && item.size.y > 0;
}

std::string WithoutMarkup(const std::string& text) {
    std::string plain;
    bool isInTag = false;
    for (const char each : text) {
        if (each == '<') isInTag = true;
        if (!isInTag) plain += each;
        if (each == '>') isInTag = false;
    }
    return plain;
}

}  // namespace

void Sight::Look() {
    CollectUI(drawn);
}

std::optional<Vec2> Sight::ArrowTip() const {
    for (const UIDrawItem& item : drawn.screen) {
        if (item.image != nullptr && item.image->sprite != nullptr && item.image->sprite->name == kArrowSprite &&
            IsSeen(item)) {
            return ToPixels(item, kTipInPicture);
        }
    }
    return std::nullopt;
}

std::string Sight::Caption() const {
    for (const UIDrawItem& item : drawn.screen) {
        if (item.text != nullptr && IsSeen(item) && item.text->text.find('\n') != std::string::npos) {
            return WithoutMarkup(item.text->text);
        }
    }
    return {};
}

bool Sight::IsOverText(Vec2 pixels) const {
    return std::ranges::any_of(drawn.screen, [pixels](const UIDrawItem& item) {
        if (item.text == nullptr || !IsSeen(item) || item.text->text.empty()) return false;
        const Vec2 low = ToPixels(item, Vec2(0));
        const Vec2 high = ToPixels(item, Vec2(1));
        return glm::all(glm::greaterThanEqual(pixels, glm::min(low, high))) &&
               glm::all(glm::lessThanEqual(pixels, glm::max(low, high)));
    });
}

std::optional<Vec3> FloorAt(Vec2 pixels, float height) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Vec2 screen(Device().screenWidth, Device().screenHeight);
    const Vec2 clip = pixels / screen * 2.0f - 1.0f;
    const Mat4 unproject = glm::inverse(camera->ProjectionMatrix() * camera->ViewMatrix());
    const auto atDepth = [&](float depth) {
        const Vec4 point = unproject * Vec4(clip, depth, 1);
        return Vec3(point) / point.w;
    };
    const Vec3 near = atDepth(-1);
    const Vec3 along = atDepth(1) - near;
    if (along.y >= 0 || near.y <= height) return std::nullopt;
    return near + along * ((height - near.y) / along.y);
}

}  // namespace playtest
