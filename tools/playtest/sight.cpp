#include "tools/playtest/sight.h"

#include <algorithm>
#include <array>

#include "platform/device/device.h"
#include "platform/graphics/camera.h"

using namespace platform;

namespace playtest {

namespace {

constexpr std::string_view kArrowSprite = "hud/arrow";
/// The arrow's tip, as a fraction of its picture from the bottom left; it points down at rest.
const Vec2 kTipInPicture{0.5f, 0.02f};
/// Where the arrow is opaque: its shaft, and its head without the corners beside the tip.
const std::array<PixelBox, 3> kArrowShape{{
    {{0.34f, 0.55f}, {0.66f, 0.92f}},
    {{0.13f, 0.3f}, {0.87f, 0.55f}},
    {{0.3f, 0.02f}, {0.7f, 0.3f}},
}};

Vec2 ToPixels(const UIDrawItem& item, Vec2 fraction) {
    return Vec2(item.transform * Vec4(item.size * fraction, 0, 1));
}

/// Round the part of the item between two fractions of it, from the bottom left.
PixelBox BoxRound(const UIDrawItem& item, Vec2 low = Vec2(0), Vec2 high = Vec2(1)) {
    PixelBox box{ToPixels(item, low), ToPixels(item, low)};
    for (const Vec2& corner : {Vec2(high.x, low.y), Vec2(low.x, high.y), high}) {
        box.low = glm::min(box.low, ToPixels(item, corner));
        box.high = glm::max(box.high, ToPixels(item, corner));
    }
    return box;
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

const UIDrawItem* Sight::Arrow() const {
    const auto isArrow = [](const UIDrawItem& item) {
        return item.image != nullptr && item.image->sprite != nullptr && item.image->sprite->name == kArrowSprite &&
               IsSeen(item);
    };
    const auto found = std::ranges::find_if(drawn.screen, isArrow);
    return found != drawn.screen.end() ? &*found : nullptr;
}

std::optional<Vec2> Sight::ArrowTip() const {
    const UIDrawItem* arrow = Arrow();
    return arrow != nullptr ? std::optional(ToPixels(*arrow, kTipInPicture)) : std::nullopt;
}

bool Sight::IsArrowOverText() const {
    const UIDrawItem* arrow = Arrow();
    if (arrow == nullptr) return false;
    return std::ranges::any_of(kArrowShape,
                               [&](const PixelBox& part) { return IsOverText(BoxRound(*arrow, part.low, part.high)); });
}

std::string Sight::Caption() const {
    for (const UIDrawItem& item : drawn.screen) {
        if (item.text != nullptr && IsSeen(item) && item.text->text.find('\n') != std::string::npos) {
            return WithoutMarkup(item.text->text);
        }
    }
    return {};
}

bool Sight::IsOverText(const PixelBox& box) const {
    return std::ranges::any_of(drawn.screen, [&box](const UIDrawItem& item) {
        if (item.text == nullptr || !IsSeen(item) || item.text->text.empty()) return false;
        const PixelBox text = BoxRound(item);
        return glm::all(glm::lessThanEqual(box.low, text.high)) && glm::all(glm::lessThanEqual(text.low, box.high));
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
