#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "content/game/blocks.h"
#include "content/game/pads.h"
#include "content/hud/parts.h"
#include "game/arena/room.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throwable_object.h"
#include "game/characters/character_kinds.h"
#include "game/hud/unlock_indicator.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

constexpr float kArrowSize = 140;
/// From the bottom of the arrow's picture up to its tip.
constexpr float kTipInset = 3;
constexpr float kBobHeight = 36;
/// Seconds from one end of a bob or a pulse to the other.
constexpr float kHalfPeriod = 0.4f;

/// Moves its object up and down for ever, by `kBobHeight`.
class Bobbing final : public Component {
private:
    void WhenCreated() override {
        tween::LocalMoveY(Object(), Object().LocalPosition().y + kBobHeight, kHalfPeriod)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    }
};

/// Grows and shrinks its object for ever, about its own position. An arrow that pulses about its tip moves without
/// its tip ever leaving a target that is small on the screen, as a block seen from above is.
class Pulsing final : public Component {
public:
    static constexpr float kLargest = 1.2f;

private:
    void WhenCreated() override {
        tween::Scale(Object(), kLargest, kHalfPeriod).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
    }
};

/// Shows the pointer's marker as an arrow on the screen, where nothing can cover it, lights up the ring of a pad that
/// it marks, and keeps both arrows clear of the status rows and the caption.
class PointerLayout final : public Component {
public:
    explicit PointerLayout(SceneObject& markerArrow) : markerArrow(markerArrow) {}

    /// From the tip of the marker arrow to its other end, fully pulsed out, for a marker of that scale. At their full
    /// range the scales would give one arrow that is lost and one that hides its target.
    static float ArrowLengthAt(float markerScale) { return std::sqrt(markerScale) * kArrowLength; }

private:
    static constexpr float kBorder = 100;
    /// Below the status rows and the lowest place of the caption; the edge marker never goes higher.
    static constexpr float kEdgeClearOfTop = 520;
    /// From the tip of the marker arrow to its other end at the largest: at the throw steps' scale, fully pulsed out.
    /// Below all three status rows, where the caption stands at the bottom of the screen.
    static constexpr float kRowsClearOfTop = 420;
    /// Across the arrow's head, as a share of its length.
    static constexpr float kArrowWidthShare = 0.75f;
    /// From the tip of the marker arrow to its other end, fully pulsed out, at a scale of 1.
    static constexpr float kArrowLength = kArrowSize * Pulsing::kLargest;
    /// From the tip, the share of the arrow's length that its head takes, and how wide the shaft is beside the head.
    static constexpr float kHeadShare = 0.55f;
    static constexpr float kShaftShare = 0.45f;
    /// Between the arrow and the player's body.
    static constexpr float kPlayerMargin = 2;
    /// Between the arrow's tip and what it points at, which may be drawn a little larger than its solid.
    static constexpr float kTipGap = 12;
    /// How far, and in what steps, the arrow may slide off a target that the player's body hides.
    static constexpr float kFarthestSlide = 600;
    static constexpr float kSlideStep = 8;
    /// What the arrow may shrink to, in turn, as the player comes close to what it marks.
    static constexpr std::array<float, 4> kSizes{1, 0.8f, 0.6f, 0.45f};

    int ExecutionOrder() const override { return kLateOrder; }

    void WhenEnabled() override { StartRoutine(FollowMarker()); }

    void EachFrame() override {
        auto& pointer = *GetComponent<UnlockIndicator>();
        pointer.border = kBorder * PixelsPerUIUnit();
        SceneObject& edge = pointer.unvisibleIndicator->Object();
        edge.SetPosition(
            {edge.Position().x, std::min(edge.Position().y, WindowTopInUI() - kEdgeClearOfTop), edge.Position().z});
    }

    /// Once the target and the camera have moved in a frame, so that the arrow is drawn where the target is.
    Routine FollowMarker() {
        for (;;) {
            co_await EndOfFrame();
            PlaceMarkerArrow();
        }
    }

    void PlaceMarkerArrow() {
        UnlockIndicator& pointer = *GetComponent<UnlockIndicator>();
        const SceneObject& marker = pointer.visibleIndicator->Object();
        SceneObject* target = pointer.GetTarget();
        // A step may have handed the pointer a new target since it looked, or the target may have gone: until the
        // pointer looks again, the marker would show what the player is no longer asked for.
        const bool isOnTarget = marker.IsActive() && marker.Parent() == target;
        // A target that the pointer takes to be out of view, as it lies within the border, may still be on the
        // screen: the arrow at the edge would lie on it, or on its price, and this one points at it instead.
        SceneObject& edge = pointer.unvisibleIndicator->Object();
        const bool isByTheEdge = !isOnTarget && edge.IsActive() && target != nullptr && target->IsActive() &&
                                 pointer.IsTutorialActive && IsInWindow(target->Position());
        if (isByTheEdge) edge.SetActive(false);
        const bool shows = isOnTarget || isByTheEdge;
        Highlight(shows ? target->GetComponent<PadHighlight>() : nullptr);
        if (!shows) {
            markerArrow.SetActive(false);
            return;
        }
        // The middle of a room far up the screen can lie behind the status rows or the caption; the room reaches
        // below them, so it is pointed at there.
        const float clearOfTop = IsCaptionOnTop() ? kEdgeClearOfTop : kRowsClearOfTop;
        Vec3 spot = SeenAt(target->Position());
        if (target->GetComponent<RoomBase>() != nullptr) spot.y = std::min(spot.y, WindowTopInUI() - clearOfTop);
        const float markerScale = pointer.MarkerScale().x;
        const std::optional<Aim> aim =
            AimClearOf(Vec2(spot), *target, ArrowLengthAt(markerScale), WindowBottomInUI() + DisplayReachFromBottom(),
                       WindowTopInUI() - DisplayReachFromTop());
        // Where no place is clear, as for the moments in which the camera still turns to a new target, the arrow
        // waits rather than lie over what the player looks for.
        markerArrow.SetActive(aim.has_value());
        if (!aim) return;
        markerArrow.SetLocalScale(std::sqrt(markerScale) * aim->size);
        markerArrow.SetPosition({aim->tip, spot.z});
        markerArrow.SetLocalRotation(Euler({0, 0, aim->degrees}));
    }

    /// Whether the point of the world is drawn inside the window.
    static bool IsInWindow(Vec3 point) {
        const Vec3 seen = Camera::Main()->WorldToScreenPoint(point);
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= Device().screenWidth &&
               seen.y <= Device().screenHeight;
    }

    struct Aim {
        Vec2 tip;
        float degrees;   ///< About the screen's axis, from pointing down.
        float size = 1;  ///< A share of the arrow's full size.
    };

    /// Where the tip goes, how the arrow turns and how large it is, for `target`, seen at `seenAt`. It points down,
    /// which hides less of what lies in front of its target, unless it would reach above the ceiling, where the caption
    /// or the rows are; then it points up, and not below the floor, where the caption may be instead. Either way it
    /// comes from another side where that one would hide the player or what the player looks for in its room, and
    /// shrinks as the player comes so close that no side is clear. Its tip stops at the edge of what it points at.
    /// Where the player's body hides the target itself, the arrow points at the body's edge in line with the target.
    /// None where even that arrow would hide what the player looks for.
    static std::optional<Aim> AimClearOf(Vec2 seenAt, const SceneObject& target, float length, float floor,
                                         float ceiling) {
        const UIBox player = PlayersBody();
        const std::optional<UIBox> own = DrawnExtentOf(target);
        const std::vector<UIBox> lookedFor = KeptInView();
        std::vector<UIBox> kept = lookedFor;
        kept.push_back(player);
        // The arrow's body lies from the tip along the way it comes from. Round the head, which is wide, and the shaft
        // behind it, which is narrower.
        const auto shape = [&](Vec2 tip, Vec2 from, float size) {
            const float width = size * length * kArrowWidthShare;
            const Vec2 end = tip + from * (size * length);
            const Vec2 across = glm::abs(Vec2(from.y, from.x)) * (width / 2);
            const Vec2 neck = tip + from * (size * length * kHeadShare);
            return std::array<UIBox, 2>{
                {{glm::min(tip, neck) - across, glm::max(tip, neck) + across},
                 {glm::min(neck, end) - across * kShaftShare, glm::max(neck, end) + across * kShaftShare}}};
        };
        const auto liesOver = [&](Vec2 tip, Vec2 from, float size, const std::vector<UIBox>& boxes) {
            const auto [head, shaft] = shape(tip, from, size);
            return std::ranges::any_of(boxes,
                                       [&](const UIBox& box) { return head.Touches(box) || shaft.Touches(box); });
        };
        const auto covers = [&](Vec2 tip, Vec2 from, float size, const std::vector<UIBox>& boxes) {
            const float width = size * length * kArrowWidthShare;
            const auto [head, shaft] = shape(tip, from, size);
            // Nothing of it may rise past the ceiling; where the target itself lies higher, it may lie beside it. Nor
            // may it reach down into the caption at the bottom.
            const bool isTooHigh = std::max(head.high.y, shaft.high.y) > std::max(ceiling, tip.y + width / 2);
            const bool isTooLow = std::min(head.low.y, shaft.low.y) < std::min(floor, tip.y - width / 2);
            return isTooHigh || isTooLow || liesOver(tip, from, size, boxes);
        };
        const Vec2 middle = (player.low + player.high) / 2.0f;
        const float away = seenAt.x < middle.x ? -1.0f : 1.0f;
        const Vec2 offset = seenAt - middle;
        const Vec2 straightAway = glm::length(offset) > 0 ? glm::normalize(offset) : Vec2(0, -1);
        // The ways that the arrow may come from: above, below, the side away from the player, the other side,
        // straight away from the player's middle, and aslant from above and from below.
        constexpr float kAslant = 0.7071f;
        const std::array<Vec2, 9> sides{{{0, 1},
                                         {0, -1},
                                         {away, 0},
                                         {-away, 0},
                                         straightAway,
                                         {away * kAslant, kAslant},
                                         {-away * kAslant, kAslant},
                                         {away * kAslant, -kAslant},
                                         {-away * kAslant, -kAslant}}};
        // Anywhere on a pad marks it.
        std::vector<Vec2> places{seenAt};
        if (const auto* pad = target.GetComponent<PadHighlight>()) places = PlacesOn(*pad);
        for (const float size : kSizes) {
            for (const Vec2& place : places) {
                for (const Vec2& from : sides) {
                    const Vec2 tip = own ? WayOut(place, from, *own) : place;
                    if (!covers(tip, from, size, kept)) return Aim{tip, DegreesFrom(from), size};
                }
            }
        }
        const float smallest = kSizes.back();
        const std::vector<UIBox> body{player};
        Vec2 tip = seenAt;
        for (float moved = 0; moved < kFarthestSlide && covers(tip, straightAway, smallest, body);
             moved += kSlideStep) {
            tip += straightAway * kSlideStep;
        }
        if (liesOver(tip, straightAway, smallest, lookedFor)) return std::nullopt;
        return Aim{tip, DegreesFrom(straightAway), smallest};
    }

    /// Where a way from `from` along the unit vector `along` leaves the box, and a little beyond.
    static Vec2 WayOut(Vec2 from, Vec2 along, const UIBox& box) {
        float farthest = 0;
        if (glm::all(glm::lessThan(box.low, from)) && glm::all(glm::lessThan(from, box.high))) {
            farthest = std::numeric_limits<float>::max();
            for (int axis = 0; axis < 2; ++axis) {
                if (along[axis] == 0) continue;
                const float wall = along[axis] > 0 ? box.high[axis] : box.low[axis];
                farthest = std::min(farthest, (wall - from[axis]) / along[axis]);
            }
        }
        return from + along * (farthest + kTipGap);
    }

    /// The turn, from pointing down, of an arrow whose body lies from its tip along `from`, a unit vector.
    static float DegreesFrom(Vec2 from) { return glm::degrees(std::atan2(-from.x, from.y)); }

    /// Round the player's body as it is drawn, with a margin.
    static UIBox PlayersBody() {
        const Player* player = CurrentPlayer();
        if (player == nullptr) return {Vec2(0), Vec2(0)};
        const UIBox body = SeenRound(player->GetComponent<Collider>()->WorldVolume());
        return {body.low - kPlayerMargin, body.high + kPlayerMargin};
    }

    /// Where on the screen UI a pad is drawn: its middle first, then points nearer its edges and its corners.
    static std::vector<Vec2> PlacesOn(const PadHighlight& pad) {
        static constexpr std::array<Vec2, 9> kFractions{{{0.5f, 0.5f},
                                                         {0.5f, 0.8f},
                                                         {0.5f, 0.2f},
                                                         {0.2f, 0.5f},
                                                         {0.8f, 0.5f},
                                                         {0.25f, 0.25f},
                                                         {0.75f, 0.25f},
                                                         {0.25f, 0.75f},
                                                         {0.75f, 0.75f}}};
        const UIRect& floor = *pad.Object().GetComponentInChildren<UIRect>();
        std::vector<Vec2> places;
        for (const Vec2& fraction : kFractions) {
            places.emplace_back(SeenAt(floor.Object().WorldPose().Apply(Vec3(floor.PointAt(fraction), 0))));
        }
        return places;
    }

    /// What the arrow points at, as far as it is drawn, where the arrow's tip should stop: a block's body, or the
    /// middle of the door. The half circle lies on the door's inner side; the arrow keeps off it as off anything else
    /// that the player looks for, and its tip stays by the door, where a tip past the far edge of the half circle
    /// would lead the player away from it.
    static std::optional<UIBox> DrawnExtentOf(const SceneObject& target) {
        if (const auto* block = target.GetComponentInParent<ThrowableObject>()) return SeenRound(DrawnBodyOf(*block));
        const RoomBase* room = RoomOfThePlayer();
        if (room != nullptr && &target == room->DoorPosition) {
            const Vec2 door(SeenAt(target.Position()));
            return UIBox{door, door};
        }
        return std::nullopt;
    }

    /// The top of the window, on the screen UI.

    void WhenDisabled() override { Highlight(nullptr); }

    void Highlight(PadHighlight* pad) {
        if (pad == lit.Get()) return;
        if (lit) lit->SetLit(false);
        lit = pad;
        if (pad != nullptr) pad->SetLit(true);
    }

    SceneObject& markerArrow;
    Ref<PadHighlight> lit;
};

/// An arrow that points down and bobs, its picture's middle `height` above the rectangle that is returned.
SceneObject& AddBobbingArrow(SceneObject& parent, std::string name, float height) {
    SceneObject& arrow = AddRect(parent, std::move(name), {});
    AddImage(arrow, "hud/arrow", {{0, height}, Vec2(kArrowSize)}).Object().Add<Bobbing>();
    return arrow;
}

/// An arrow that points down with its tip on the rectangle that is returned, and pulses about it.
SceneObject& AddPulsingArrow(SceneObject& parent, std::string name) {
    SceneObject& arrow = AddRect(parent, std::move(name), {});
    SceneObject& pulse = AddRect(arrow, "Pulse", {});
    pulse.Add<Pulsing>();
    AddImage(pulse, "hud/arrow", {{0, kArrowSize / 2 - kTipInset}, Vec2(kArrowSize)});
    return arrow;
}

}  // namespace

namespace {

/// Whether it marks something, not whether its marker shows now, which follows from where the camera looks.
const UnlockIndicator* MarkingPointer() {
    const SceneLevelHandler* level = CurrentLevel();
    const UnlockIndicator* pointer = level != nullptr ? level->UnlockIndicatorUI.Get() : nullptr;
    if (pointer == nullptr || !pointer->IsRunning() || !pointer->IsTutorialActive) return nullptr;
    return pointer->GetTarget() != nullptr ? pointer : nullptr;
}

}  // namespace

const SceneObject* MarkedByThePointer() {
    const UnlockIndicator* pointer = MarkingPointer();
    return pointer != nullptr ? pointer->GetTarget() : nullptr;
}

float PointerReach() {
    const UnlockIndicator* pointer = MarkingPointer();
    return pointer != nullptr ? PointerLayout::ArrowLengthAt(pointer->MarkerScale().x) : 0;
}

void AddPointer(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Pointer");
    auto& pointer = root.Add<UnlockIndicator>();
    pointer.visibleIndicator = AddRect(root, "Marker", {}).GetComponent<UIRect>();
    root.Add<PointerLayout>(AddPulsingArrow(root, "Marker Arrow"));

    SceneObject& edge = AddRect(root, "Edge Marker", {});
    pointer.unvisibleIndicator = edge.GetComponent<UIRect>();
    pointer.unvisibleRotatableIndicator = AddBobbingArrow(edge, "Edge Arrow", -18).GetComponent<UIRect>();
}

}  // namespace content::hud
