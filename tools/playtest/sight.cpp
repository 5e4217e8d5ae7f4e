#include "tools/playtest/sight.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "content/assets.h"
#include "content/models.h"
#include "framework/core/game_service.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"

using namespace platform;
using namespace VelmoraGames;

namespace playtest {

namespace {

constexpr std::string_view kArrowSprite = "hud/arrow";
constexpr std::string_view kCoinSprite = "icons/coin";
constexpr std::string_view kPadSprite = "ui/pad";
constexpr std::string_view kHalfCircleSprite = "ui/throw_zone";
/// The joystick shows under the finger, which hides more of the screen than it does.
constexpr std::array<std::string_view, 2> kUnderTheFinger{"joystick/base", "joystick/knob"};
/// The floor of a room is the smallest drawn floor of at least this many square metres under its middle.
constexpr float kSmallestRoom = 16;
/// The farthest that the arrow's tip lies from the drawing of what it points at, as a share of the screen's height.
constexpr float kPointedAtShare = 0.05f;
/// The suffixes of a shortened number, each a thousand times the one before.
constexpr std::string_view kThousands = "KMBTQ";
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

bool IsSprite(const UIDrawItem& item, std::string_view sprite) {
    return item.image != nullptr && item.image->sprite != nullptr && item.image->sprite->name == sprite && IsSeen(item);
}

/// The point of a world item at a fraction of it, from the bottom left.
Vec3 InWorld(const UIDrawItem& item, Vec2 fraction) {
    return Vec3(item.transform * Vec4(item.size * fraction, 0, 1));
}

/// A whole number as the coin counter writes it, which cuts what it shortens: "1.2K" is at least 1200.
std::optional<int> ReadNumber(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    std::string_view rest(end, text.data() + text.size());
    if (!rest.empty()) {
        if (rest.size() != 3 || rest[0] != '.' || rest[1] < '0' || rest[1] > '9') return std::nullopt;
        const std::size_t power = kThousands.find(rest[2]);
        if (power == std::string_view::npos) return std::nullopt;
        double value = static_cast<double>(number) + (rest[1] - '0') / 10.0;
        for (std::size_t each = 0; each <= power; ++each) value *= 1000;
        number = static_cast<long long>(std::min<double>(value, std::numeric_limits<int>::max()));
    }
    return static_cast<int>(isNegative ? -number : number);
}

/// Round the drawn shapes of a renderer, or none if it draws nothing.
std::optional<WorldBox> BoxRound(const ModelRenderer& renderer) {
    if (renderer.material.dissolve >= 1) return std::nullopt;
    std::optional<WorldBox> box;
    for (const ModelRenderer::Group& group : renderer.groups) {
        if (!group.object || !group.object->IsActive()) continue;
        const Pose& pose = group.object->WorldPose();
        for (const Shape& shape : *group.shapes) {
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 sides(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
                const Vec3 point = pose.Apply(shape.pose.Apply(sides));
                if (!box) box = WorldBox{point, point};
                box->low = glm::min(box->low, point);
                box->high = glm::max(box->high, point);
            }
        }
    }
    return box;
}

/// Whether any corner of the box, or its middle, is on the screen.
bool IsPartlyOnScreen(const WorldBox& box) {
    for (int corner = 0; corner < 8; ++corner) {
        if (playtest::IsOnScreen(Vec3{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                                      corner & 4 ? box.high.z : box.low.z})) {
            return true;
        }
    }
    return playtest::IsOnScreen(box.Middle());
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

/// The pixel of the screen at which the point of the world is drawn, and whether it lies in front of the camera.
std::optional<Vec2> PixelOf(const Camera& camera, Vec3 point) {
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    if (clip.w <= 0) return std::nullopt;
    const Vec2 device = Vec2(clip) / clip.w;
    return (device + 1.0f) / 2.0f * Vec2(Device().screenWidth, Device().screenHeight);
}

/// Round the points, cut to the screen; none if none lies in front of the camera or the box misses the screen.
std::optional<PixelBox> OnScreen(const std::vector<Vec3>& points) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    std::optional<PixelBox> box;
    for (const Vec3& point : points) {
        const std::optional<Vec2> pixel = PixelOf(*camera, point);
        if (!pixel) return std::nullopt;
        if (!box) box = PixelBox{*pixel, *pixel};
        box->low = glm::min(box->low, *pixel);
        box->high = glm::max(box->high, *pixel);
    }
    if (!box) return std::nullopt;
    const Vec2 screen(Device().screenWidth, Device().screenHeight);
    box->low = glm::max(box->low, Vec2(0));
    box->high = glm::min(box->high, screen);
    if (glm::any(glm::greaterThanEqual(box->low, box->high))) return std::nullopt;
    return box;
}

/// The four corners of a world item, in the world.
std::vector<Vec3> CornersOf(const UIDrawItem& item) {
    return {InWorld(item, Vec2(0)), InWorld(item, Vec2(1, 0)), InWorld(item, Vec2(0, 1)), InWorld(item, Vec2(1))};
}

bool Overlap(const PixelBox& one, const PixelBox& other) {
    return glm::all(glm::lessThan(one.low, other.high)) && glm::all(glm::lessThan(other.low, one.high));
}

/// How a person would name a drawn item.
std::string NameOf(const UIDrawItem& item) {
    if (item.text != nullptr) return "\"" + WithoutMarkup(item.text->text) + "\"";
    return item.image != nullptr && item.image->sprite != nullptr ? item.image->sprite->name : "a plain shape";
}

/// Whether a menu other than the play menu, or a popup, shows, or is coming or going.
bool IsMenuUp() {
    const auto isShown = [](const IPanel* panel) {
        return panel->GetCanvas() != nullptr && panel->GetCanvas()->IsEnabled();
    };
    for (const IMenu* menu : Velmora::GetService<MenuService>()->Menus()) {
        if (dynamic_cast<const GamePlayMenu*>(menu) == nullptr && isShown(menu)) return true;
    }
    return std::ranges::any_of(Velmora::GetService<PopupService>()->Popups(), isShown);
}

bool IsVisible(const UIDrawItem& item) {
    const Graphic* graphic = item.text != nullptr ? static_cast<const Graphic*>(item.text) : item.image;
    return IsSeen(item) && graphic != nullptr && graphic->color.a > 0 &&
           (item.text == nullptr || !item.text->text.empty());
}

}  // namespace

bool WorldBox::IsAbove(Vec3 point) const {
    return point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z;
}

void Sight::Look() {
    CollectUI(drawn);
}

const UIDrawItem* Sight::Arrow() const {
    return ScreenImage(kArrowSprite);
}

const UIDrawItem* Sight::ScreenImage(std::string_view sprite) const {
    const auto found =
        std::ranges::find_if(drawn.screen, [sprite](const UIDrawItem& item) { return IsSprite(item, sprite); });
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

std::optional<Vec2> Sight::TextAt(std::string_view text) const {
    for (const UIDrawItem& item : drawn.screen) {
        if (item.text != nullptr && IsSeen(item) && WithoutMarkup(item.text->text) == text) {
            return ToPixels(item, Vec2(0.5f));
        }
    }
    return std::nullopt;
}

std::optional<int> Sight::Coins() const {
    const UIDrawItem* coin = ScreenImage(kCoinSprite);
    if (coin == nullptr) return std::nullopt;
    // The counter's number is the text nearest to its coin.
    const Vec2 at = ToPixels(*coin, Vec2(0.5f));
    std::optional<int> coins;
    float nearest = std::numeric_limits<float>::max();
    for (const UIDrawItem& item : drawn.screen) {
        if (item.text == nullptr || !IsSeen(item)) continue;
        const std::optional<int> number = ReadNumber(WithoutMarkup(item.text->text));
        const float distance = glm::distance(at, ToPixels(item, Vec2(0.5f)));
        if (number && distance < nearest) {
            coins = number;
            nearest = distance;
        }
    }
    return coins;
}

std::vector<DrawnPad> Sight::Pads() const {
    std::vector<DrawnPad> pads;
    for (const UIDrawItem& pad : drawn.world) {
        if (!IsSprite(pad, kPadSprite) || !IsOnScreen(InWorld(pad, Vec2(0.5f)))) continue;
        const Vec3 low = InWorld(pad, Vec2(0));
        const Vec3 high = InWorld(pad, Vec2(1));
        const WorldBox area{glm::min(low, high), glm::max(low, high)};
        for (const UIDrawItem& price : drawn.world) {
            if (price.text == nullptr || !IsSeen(price) || !area.IsAbove(InWorld(price, Vec2(0.5f)))) continue;
            if (const std::optional<int> number = ReadNumber(WithoutMarkup(price.text->text))) {
                pads.push_back({area.Middle(), *number});
                break;
            }
        }
    }
    return pads;
}

std::optional<Vec3> Sight::HalfCircle() const {
    for (const UIDrawItem& item : drawn.world) {
        if (IsSprite(item, kHalfCircleSprite)) return InWorld(item, Vec2(0.5f));
    }
    return std::nullopt;
}

std::optional<PixelBox> Sight::HalfCircleOnScreen() const {
    for (const UIDrawItem& item : drawn.world) {
        if (IsSprite(item, kHalfCircleSprite)) return OnScreen(CornersOf(item));
    }
    return std::nullopt;
}

std::vector<PixelBox> Sight::PricesOnScreen(const WorldBox& floor) const {
    std::vector<PixelBox> prices;
    for (const DrawnPad& pad : Pads()) {
        if (!floor.IsAbove(pad.middle)) continue;
        for (const UIDrawItem& price : drawn.world) {
            if (price.text == nullptr || !IsVisible(price) ||
                glm::distance(Flat(InWorld(price, Vec2(0.5f))), Flat(pad.middle)) > 2) {
                continue;
            }
            if (!ReadNumber(WithoutMarkup(price.text->text))) continue;
            if (const std::optional<PixelBox> box = OnScreen(CornersOf(price))) prices.push_back(*box);
        }
    }
    return prices;
}

std::vector<std::string> Sight::ScreenUIOver(const PixelBox& box) const {
    std::vector<std::string> over;
    for (const UIDrawItem& item : drawn.screen) {
        if (!IsVisible(item)) continue;
        if (item.image != nullptr && item.image->sprite != nullptr &&
            std::ranges::find(kUnderTheFinger, item.image->sprite->name) != kUnderTheFinger.end()) {
            continue;
        }
        // The arrow's picture is clear beside its shaft and its tip.
        const bool isOver = IsSprite(item, kArrowSprite)
                                ? std::ranges::any_of(kArrowShape,
                                                      [&](const PixelBox& part) {
                                                          return Overlap(BoxRound(item, part.low, part.high), box);
                                                      })
                                : Overlap(BoxRound(item), box);
        if (isOver) over.push_back(NameOf(item));
    }
    return over;
}

HudCover::HudCover(Player& player)
    : player(player), blockLooks(ModelsIn("blocks")), blockMats{&content::LoadModel("props/block_mat")} {}

void HudCover::Look(double frameSeconds) {
    const GameService* game = Velmora::GetService<GameService>();
    if (!player || !player->HasEnteredRoom() || !player->Health->IsAlive() || game == nullptr ||
        game->GetCurrentGameState() != GameState::Playing || IsMenuUp()) {
        return;
    }
    if (!room) room = FloorUnder(player->CharactersRoom->Object().Position(), kSmallestRoom);
    if (!room) return;
    const bool isInRoom = room->IsAbove(player->Position());
    sight.Look();

    // The blocks that wait on their mats to be fetched; those on the barricade are its door.
    std::vector<PixelBox> waiting;
    const std::vector<WorldBox> mats = WhereDrawn(blockMats);
    for (const WorldBox& block : WhereDrawn(blockLooks)) {
        const auto isOn = [&block](const WorldBox& mat) { return mat.IsAbove(block.Middle()); };
        if (!room->IsAbove(block.Middle()) || std::ranges::none_of(mats, isOn)) continue;
        if (const std::optional<PixelBox> seen = SeenOnScreen(block)) waiting.push_back(*seen);
    }
    std::vector<std::pair<std::string, PixelBox>> wanted;
    if (isInRoom) {
        for (const PixelBox& block : waiting) wanted.emplace_back("a block", block);
        if (const std::optional<PixelBox> halfCircle = sight.HalfCircleOnScreen()) {
            wanted.emplace_back("the half circle", *halfCircle);
        }
        for (const PixelBox& price : sight.PricesOnScreen(*room)) wanted.emplace_back("a price", price);
    } else if (const std::optional<Vec2> tip = sight.ArrowTip()) {
        // Outside its room the player looks there only for the block that the arrow points at: the one whose drawing
        // comes nearest to its tip, if near enough to be taken for it.
        const float nearEnough = kPointedAtShare * static_cast<float>(Device().screenHeight);
        const PixelBox* pointedAt = nullptr;
        float nearest = nearEnough;
        for (const PixelBox& block : waiting) {
            const float distance = glm::distance(*tip, glm::clamp(*tip, block.low, block.high));
            if (distance <= nearest) {
                nearest = distance;
                pointedAt = &block;
            }
        }
        if (pointedAt != nullptr) wanted.emplace_back("the marked block", *pointedAt);
    }

    bool isHidden = false;
    for (const auto& [what, box] : wanted) {
        for (const std::string& cover : sight.ScreenUIOver(box)) {
            isHidden = true;
            const std::string finding = cover + " over " + what;
            if (std::ranges::none_of(findings, [&](const std::string& each) { return each.starts_with(finding); })) {
                findings.push_back(fmt::format("{} at {:.1f} s", finding, CurrentMap()->LevelTime));
            }
        }
    }
    if (isHidden) hiddenSeconds += frameSeconds;
}

std::vector<const Model*> ModelsIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(content::AssetFile("models", folder, ""))) {
        if (entry.path().extension() == ".json") names.push_back(folder + "/" + entry.path().stem().string());
    }
    std::ranges::sort(names);
    std::vector<const Model*> models;
    for (const std::string& name : names) models.push_back(&content::LoadModel(name));
    return models;
}

std::optional<PixelBox> SeenOnScreen(const WorldBox& box) {
    std::vector<Vec3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.emplace_back(corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                             corner & 4 ? box.high.z : box.low.z);
    }
    return OnScreen(corners);
}

bool IsOnScreen(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return false;
    const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
    if (clip.w <= 0) return false;
    const Vec3 device = Vec3(clip) / clip.w;
    return std::abs(device.x) <= 1 && std::abs(device.y) <= 1;
}

std::vector<WorldBox> WhereDrawn(const std::vector<const Model*>& models) {
    // A drawing shares its model's shapes, so the shapes tell which model it is.
    std::vector<const std::vector<Shape>*> looks;
    for (const Model* model : models) {
        for (const Model::Part& part : model->parts) looks.push_back(&part.shapes);
    }
    std::vector<WorldBox> boxes;
    ModelRenderer::ForEachRunning([&](const ModelRenderer& renderer) {
        if (renderer.groups.empty() || std::ranges::find(looks, renderer.groups.front().shapes.get()) == looks.end()) {
            return;
        }
        if (const std::optional<WorldBox> box = BoxRound(renderer); box && IsPartlyOnScreen(*box))
            boxes.push_back(*box);
    });
    return boxes;
}

std::optional<WorldBox> FloorUnder(Vec3 point, float smallestArea) {
    // A floor is a slab no thicker than this, in metres, whose top is about where the feet are.
    constexpr float kThickest = 1.5f;
    constexpr float kFeetReach = 0.3f;
    std::optional<WorldBox> floor;
    const auto area = [](const WorldBox& box) { return (box.high.x - box.low.x) * (box.high.z - box.low.z); };
    ModelRenderer::ForEachRunning([&](const ModelRenderer& renderer) {
        const std::optional<WorldBox> box = BoxRound(renderer);
        if (!box || box->high.y - box->low.y > kThickest || std::abs(box->high.y - point.y) > kFeetReach ||
            !box->IsAbove(point) || area(*box) < smallestArea) {
            return;
        }
        if (!floor || area(*box) < area(*floor)) floor = box;
    });
    return floor;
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
