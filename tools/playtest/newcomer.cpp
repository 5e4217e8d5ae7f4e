#include "tools/playtest/newcomer.h"

#include <algorithm>
#include <filesystem>

#include "content/assets.h"
#include "content/models.h"
#include "game/characters/character_kinds.h"
#include "platform/time/clock.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"

using namespace platform;

namespace playtest {

namespace {

// Game seconds, at a pace of 1: to read a caption, and to think before each new move.
constexpr double kReadingTime = 2;
constexpr double kThinkingTime = 0.5;
/// How far off the floor under the arrow's tip it may aim, in metres at a pace of 1.
constexpr float kAimSpread = 0.3f;

constexpr std::string_view kLetGo = "Lift your finger";
/// The captions of the steps whose arrow points at the door.
constexpr std::array<std::string_view, 2> kToTheDoor{"Barricade your door", "Back to the door"};
/// The tutorial's parting caption, after which the newcomer is on its own.
constexpr std::string_view kParting = "close the door with blocks";
constexpr std::string_view kDefeated = "DEFEATED";
constexpr std::string_view kRevive = "REVIVE";

// In metres. A goal that moves less than the slack is the same goal, which keeps the way from being planned each
// frame; one that jumps farther than a jump from one frame to the next is somewhere new, and one in between drifts
// with the view, as the floor under an arrow at the screen's edge does.
constexpr float kGoalSlack = 0.5f;
constexpr float kJump = 1.5f;
constexpr float kArrival = 0.35f;

/// The smallest floor that a room has, in square metres; the mats and pads are smaller.
constexpr float kSmallestRoom = 16;
// In metres: how far from where the arrow showed the door its posts may stand, how high above the floor the lowest
// blocks of a barricade are looked at, how far apart the looks are, how wide a crack between two blocks may be, and how
// far from the middle of its mat a waiting block stands.
constexpr float kDoorReach = 8;
constexpr float kKneeHeight = 0.55f;
constexpr float kLookStep = 0.2f;
constexpr float kCrack = 0.1f;
constexpr float kOnMat = 0.8f;
/// Half the drawn pad, in metres, and the height of what is walked round.
constexpr float kPadHalf = 1.3f;
constexpr float kPadHeight = 1;
// Game seconds on a block or pad after which it plainly has not answered, and after a throw has begun in which the
// block has plainly gone back. A pad fills in a second and rests for a second after a sale.
constexpr double kBlockPatience = 0.5;
constexpr double kPadPatience = 2.5;
constexpr double kThrowPatience = 2;
/// How far it steps off a block or pad that has not answered, in metres.
constexpr float kStepOff = 2.5f;

enum Purpose { kFollowing, kFollowingClosely, kReviving, kThrowing, kErrand, kSteppingOff };

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

float FlatDistance(Vec3 from, Vec3 to) {
    return glm::length(Flat(to - from));
}

}  // namespace

Newcomer::Newcomer(Player& player, Thumb& thumb, Habits habits)
    : player(player),
      thumb(thumb),
      walker(player, thumb),
      pace(habits.pace),
      random(habits.seed),
      blockLooks(ModelsIn("blocks")),
      blockMats{&content::LoadModel("props/block_mat")},
      gatePosts{&content::LoadModel("props/gate_post")} {
    walker.liftsToStand = false;
    // It knows nothing yet of what the pads and blocks do, and takes the shortest way.
    walker.keepsClearOfTriggers = false;
}

void Newcomer::Act() {
    sight.Look();
    if (const std::optional<Vec2> button = sight.TextAt(kRevive); button && sight.TextAt(kDefeated)) {
        return Revive(*button);
    }
    ReadCaption();
    if (Now() < readUntil) return walker.Stand();
    if (Contains(caption, kLetGo)) return thumb.Lift();
    if (isPlayingOn) return PlayOn();
    if (const std::optional<Vec2> tip = sight.ArrowTip()) return FollowArrow(*tip);
    pointedAt.reset();
    walker.Stand();
}

void Newcomer::ReadCaption() {
    std::string shown = sight.Caption();
    if (shown == caption) return;
    caption = std::move(shown);
    if (caption.empty()) return;
    readUntil = Now() + kReadingTime * pace;
    // What it does next, it does after reading.
    move.reset();
    if (Contains(caption, kParting)) isPlayingOn = true;
}

void Newcomer::FollowArrow(Vec2 tip) {
    const std::optional<Vec3> floor = FloorAt(tip, player->Position().y);
    if (!floor) return walker.Stand();
    if (!pointedAt || FlatDistance(*floor, *pointedAt) > kJump) {
        const Vec2 off = random.InsideUnitCircle() * kAimSpread * static_cast<float>(pace);
        aimOff = {off.x, 0, off.y};
    }
    pointedAt = floor;
    if (std::ranges::any_of(kToTheDoor, [this](std::string_view words) { return Contains(caption, words); })) {
        door = floor;
    }
    // One who arrives off the mark and finds that nothing happened walks up to the mark itself.
    const bool isClose = aimOff == Vec3(0);
    if (GoTo({*floor + aimOff, isClose ? kFollowingClosely : kFollowing})) {
        aimOff = Vec3(0);
        walker.Stand();
    }
}

void Newcomer::Revive(Vec2 button) {
    thumb.Lift();
    const Move tap{Vec3(button, 0), kReviving};
    if (!move || move->purpose != kReviving) {
        move = tap;
        moveAt = Now() + kThinkingTime * pace;
    }
    if (Now() < moveAt) return;
    thumb.Press(button);
    thumb.Lift();
}

bool Newcomer::GoTo(Move next) {
    const bool isNew = !move || move->purpose != next.purpose || FlatDistance(move->place, next.place) > kJump;
    if (isNew) moveAt = Now() + kThinkingTime * pace;
    if (isNew || FlatDistance(move->place, next.place) > kGoalSlack) move = next;
    if (Now() < moveAt) {
        walker.Stand();
        return false;
    }
    // The walker stops within a step of the place, which at a low frame rate is farther than the mark.
    if (FlatDistance(player->Position(), move->place) < kArrival || walker.IsAt(move->place)) return true;
    walker.WalkTo(move->place);
    return walker.IsAsNearAsItGets(move->place);
}

void Newcomer::PlayOn() {
    if (!room) room = FloorUnder(player->Position(), kSmallestRoom);
    if (const std::optional<Vec3> halfCircle = sight.HalfCircle()) {
        errandAt.reset();
        isSteppingOff = false;
        // Once it has let go, the block is on its way; pressing again would throw it a second time.
        if (letGoAt && Now() < *letGoAt + kThrowPatience) return thumb.Lift();
        walker.avoided = OtherPads(std::nullopt);
        if (GoTo({*halfCircle, kThrowing})) {
            thumb.Lift();
            letGoAt = Now();
        }
        return;
    }
    // Where the door still shows a gap once the block has had time to land, the block is taken to have come back, as
    // one that does not fit the gap does. The door may also have had a second gap; either way the next is another.
    if (letGoAt && Now() >= *letGoAt + kThrowPatience) {
        if (fetched && HasGap()) refused.push_back(*fetched);
        letGoAt.reset();
    }
    if (!HasGap()) {
        refused.clear();
        return Shop();
    }
    if (!FetchBlock()) Shop();
}

bool Newcomer::FetchBlock() {
    const std::vector<WorldBox> mats = WhereDrawn(blockMats);
    std::optional<Vec3> nearest;
    for (const WorldBox& block : WhereDrawn(blockLooks)) {
        const Vec3 at = block.Middle();
        const auto isOn = [at](const WorldBox& mat) { return FlatDistance(mat.Middle(), at) < kOnMat; };
        const auto wasRefused = [at](Vec3 block) { return FlatDistance(block, at) < kOnMat; };
        if (!IsInRoom(at) || std::ranges::none_of(mats, isOn) || std::ranges::any_of(refused, wasRefused)) continue;
        if (!nearest || FlatDistance(player->Position(), at) < FlatDistance(player->Position(), *nearest)) {
            nearest = at;
        }
    }
    if (!nearest) {
        // Every block has come back once; the gap may have changed since.
        refused.clear();
        return false;
    }
    fetched = nearest;
    walker.avoided = OtherPads(std::nullopt);
    RunErrand(*nearest, kBlockPatience);
    return true;
}

void Newcomer::Shop() {
    const std::optional<int> coins = sight.Coins();
    std::optional<DrawnPad> chosen;
    for (const DrawnPad& pad : sight.Pads()) {
        if (!coins || pad.price > *coins || !IsInRoom(pad.middle)) continue;
        if (!chosen || pad.price < chosen->price) chosen = pad;
    }
    if (!chosen) {
        errandAt.reset();
        return walker.Stand();
    }
    walker.avoided = OtherPads(chosen->middle);
    RunErrand(chosen->middle, kPadPatience);
}

void Newcomer::RunErrand(Vec3 place, double patience) {
    if (!errandAt || FlatDistance(*errandAt, place) > kGoalSlack) {
        errandAt = place;
        isSteppingOff = false;
        onErrandSince.reset();
    }
    // Pads and blocks answer only to one who steps on, so one that has not answered is stepped off and on again.
    if (isSteppingOff) {
        const Vec3 away = place + Direction(Flat(place), Flat(room ? room->Middle() : player->Position())) * kStepOff;
        if (GoTo({away, kSteppingOff})) isSteppingOff = false;
        return;
    }
    if (!GoTo({place, kErrand})) {
        onErrandSince.reset();
        return;
    }
    walker.Stand();
    const std::optional<int> coins = sight.Coins();
    if (!onErrandSince) {
        onErrandSince = Now();
        coinsOnErrand = coins;
    }
    // Coins only ever come in by themselves, so fewer of them mean that the pad has sold, and serves again only one
    // who steps on anew.
    const bool hasSold = coins && coinsOnErrand && *coins < *coinsOnErrand;
    if (hasSold || Now() > *onErrandSince + patience) isSteppingOff = true;
    if (coins && coinsOnErrand) coinsOnErrand = std::max(*coins, *coinsOnErrand);
}

bool Newcomer::HasGap() const {
    if (!door) return false;
    const std::vector<WorldBox> posts = WhereDrawn(gatePosts);
    const auto nearestTo = [&](auto isWanted) {
        const WorldBox* nearest = nullptr;
        for (const WorldBox& post : posts) {
            const float distance = FlatDistance(*door, post.Middle());
            if (distance < kDoorReach && isWanted(post) &&
                (nearest == nullptr || distance < FlatDistance(*door, nearest->Middle()))) {
                nearest = &post;
            }
        }
        return nearest;
    };
    const WorldBox* first = nearestTo([](const WorldBox&) { return true; });
    if (first == nullptr) return false;
    const Vec3 toFirst = Flat(first->Middle() - *door);
    const WorldBox* second =
        nearestTo([&](const WorldBox& post) { return glm::dot(Flat(post.Middle() - *door), toFirst) < 0; });
    if (second == nullptr) return false;

    // The doorway runs from the inner face of one post to that of the other.
    const Vec3 across = Direction(Flat(first->Middle()), Flat(second->Middle()));
    const auto reach = [&across](const WorldBox& box) {
        return glm::dot(glm::abs(across), (box.high - box.low) / 2.0f);
    };
    const Vec3 start = first->Middle() + across * reach(*first);
    const float width = FlatDistance(first->Middle(), second->Middle()) - reach(*first) - reach(*second);
    const float knee = (room ? room->high.y : door->y) + kKneeHeight;
    const std::vector<WorldBox> blocks = WhereDrawn(blockLooks);
    for (float along = kLookStep / 2; along < width; along += kLookStep) {
        Vec3 point = start + across * along;
        point.y = knee;
        const auto covers = [point](const WorldBox& block) {
            return point.y >= block.low.y && point.y <= block.high.y && point.x >= block.low.x - kCrack &&
                   point.x <= block.high.x + kCrack && point.z >= block.low.z - kCrack &&
                   point.z <= block.high.z + kCrack;
        };
        if (std::ranges::none_of(blocks, covers)) return true;
    }
    return false;
}

bool Newcomer::IsInRoom(Vec3 point) const {
    return room && room->IsAbove(point);
}

std::vector<Volume> Newcomer::OtherPads(std::optional<Vec3> errand) const {
    std::vector<Volume> volumes;
    for (const DrawnPad& pad : sight.Pads()) {
        if (errand && FlatDistance(pad.middle, *errand) < kGoalSlack) continue;
        volumes.push_back({.center = pad.middle, .halfSize = {kPadHalf, kPadHeight, kPadHalf}});
    }
    return volumes;
}

}  // namespace playtest
